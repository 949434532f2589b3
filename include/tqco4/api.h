#pragma once

/// Marks an entry of the library. Everything else in it is hidden.
#define TQCO4_API __attribute__((visibility("default")))
