// Whatever a picture accepts, it shows in a form that it reads back as the same value.

#include <array>
#include <cstdlib>

#include "platform/runtime/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const std::array<tq::Picture, 12> kPictures{"@s4", "@s100", "@n1", "@n04", "@n-7.2",
      "@n7.3", "@n16.2", "@n11", "@d6.", "@D06", "@D12", "@t1"};
  for (const tq::Picture& picture : kPictures) {
    picture.format(std::string(data, size));
    const std::optional<tq::Value> value = picture.parse({data, size});
    if (!value) continue;
    const std::optional<tq::Value> again = picture.parse(picture.format(*value));
    if (!again || tq::textOf(*again) != tq::textOf(*value)) std::abort();
  }
  return 0;
}
