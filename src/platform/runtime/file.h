// Writing a file so that it is either whole or as it was. Failures throw std::runtime_error.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace tq {

void writeBytes(const std::filesystem::path& path, std::string_view bytes);

/// Has `write` fill a draft beside `path`, and only then puts the draft in its place.
void replaceFile(const std::filesystem::path& path,
    const std::function<void(const std::filesystem::path& draft)>& write);

}  // namespace tq
