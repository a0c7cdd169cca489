// The 3D device's failure messages, shown as they always read (English, trailing line breaks).
// Creating the retained-mode object, the frames and the clipper, and handing paint and
// activation to the device cannot fail on this layer; their texts are kept with the rest.
#pragma once

namespace d3dmsg {

inline constexpr const char* kCreateRM = "Failed to create Direct3DRM.\n";
inline constexpr const char* kQueryRM3 = "Failed query for  Direct3DRM3.\n";
inline constexpr const char* kSceneFrame = "Failed to create the master scene frame.\n";
inline constexpr const char* kCameraFrame = "Failed to create the camera's frame.\n";
inline constexpr const char* kCameraPosition = "Failed to position the camera in the frame.\n";
inline constexpr const char* kClipper = "Failed to create DirectDrawClipper";
inline constexpr const char* kClipperWindow = "Failed to set hwnd on the clipper";
inline constexpr const char* kDevice = "Failed to create the D3DRM device.\n";
inline constexpr const char* kSoftwareFallback = "Not enough vidmem to use the 3D hardware device.\nUsing software rendering.";
inline constexpr const char* kViewport = "Failed to resize the viewport.\n";
inline constexpr const char* kBackDepth = "Failed to set background depth after viewport resize.\n";
inline constexpr const char* kPaintDevice = "Failed to create Windows device to handle WM_PAINT.\n";
inline constexpr const char* kPaint = "Failed to handle WM_PAINT.\n";
inline constexpr const char* kActivateDevice = "Failed to create Windows device to handle WM_ACTIVATE.\n";
inline constexpr const char* kActivate = "Failed to handle WM_ACTIVATE.\n";

}  // namespace d3dmsg
