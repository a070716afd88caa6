// libc++ 16 has no std::move_only_function. The fuzz targets run no worker
// pool, so the headers that name one only need the name to exist.
#pragma once

#include <functional>
#include <version>

#if !defined(__cpp_lib_move_only_function)
namespace std {
template <class Signature>
using move_only_function = function<Signature>;
}  // namespace std
#endif
