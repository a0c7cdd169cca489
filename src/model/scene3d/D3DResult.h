// Result codes of the 3D window's calls, with the values the old interface gave them.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;

constexpr HRESULT D3DRM_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT D3DRMERR_BADVALUE = static_cast<HRESULT>(0x88760313u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
