// Flag values of the retained-mode calls. The render-quality words keep their historic numbers
// (137 Gouraud, 136 flat, 128 unlit flat, 72 lit wireframe) because the scene code stores them.
#pragma once

namespace rm {

using Quality = unsigned;

// A quality word packs three 3-bit fields: shading in bits 0 to 2, lighting in bits 3 to 5 and
// fill in bits 6 to 8. Take one value from each group and or them together.
constexpr Quality SHADE_FLAT = 0;
constexpr Quality SHADE_GOURAUD = 1;
constexpr Quality SHADE_PHONG = 2;
constexpr Quality SHADE_MASK = 7;
constexpr Quality LIGHT_OFF = 0;
constexpr Quality LIGHT_ON = 8;
constexpr Quality LIGHT_MASK = 7 * 8;
// Zero is a real value in each field (flat, unlit, points), so mask the field and compare it;
// testing for a set bit can't find these.
constexpr Quality FILL_POINTS = 0;
constexpr Quality FILL_WIREFRAME = 64;
constexpr Quality FILL_SOLID = 128;
constexpr Quality FILL_MASK = 7 * 64;

// Unlit, hence 64; the lit wireframe 72 is FILL_WIREFRAME | LIGHT_ON.
constexpr Quality RENDER_WIREFRAME = FILL_WIREFRAME | LIGHT_OFF | SHADE_FLAT;
constexpr Quality RENDER_UNLITFLAT = FILL_SOLID | LIGHT_OFF | SHADE_FLAT;
constexpr Quality RENDER_FLAT = FILL_SOLID | LIGHT_ON | SHADE_FLAT;
// 128 | 8 | 1 = 137. Masking takes it apart again: 137 & FILL_MASK = 128, 137 & LIGHT_MASK = 8,
// 137 & SHADE_MASK = 1.
constexpr Quality RENDER_GOURAUD = FILL_SOLID | LIGHT_ON | SHADE_GOURAUD;
constexpr Quality RENDER_PHONG = FILL_SOLID | LIGHT_ON | SHADE_PHONG;

enum TextureQuality { TEXTURE_NEAREST = 0, TEXTURE_LINEAR = 1 };

// Device render modes.
constexpr unsigned RENDERMODE_BLENDEDTRANSPARENCY = 1;
// Each mode is a bit of its own, so modes can be or-ed together.
constexpr unsigned RENDERMODE_SORTEDTRANSPARENCY = 2;
constexpr unsigned RENDERMODE_LIGHTINMODELSPACE = 8;
constexpr unsigned RENDERMODE_VIEWDEPENDENTSPECULAR = 16;
constexpr unsigned RENDERMODE_DISABLESORTEDALPHAZWRITE = 32;

enum class CullMode { None, Clockwise, CounterClockwise };

enum CombineType { COMBINE_REPLACE = 0, COMBINE_BEFORE = 1, COMBINE_AFTER = 2 };

enum MaterialMode { MATERIAL_FROMMESH = 0, MATERIAL_FROMPARENT = 1, MATERIAL_FROMFRAME = 2 };

enum ColorSource { COLOR_FROMFACE = 0, COLOR_FROMVERTEX = 1 };

enum LightType { LIGHT_AMBIENT, LIGHT_POINT, LIGHT_SPOT, LIGHT_DIRECTIONAL, LIGHT_PARALLELPOINT };

enum MappingFlags { MAP_WRAPU = 1, MAP_WRAPV = 2, MAP_PERSPCORRECT = 4 };

enum WrapType { WRAP_FLAT = 0 };

// Frame traversal options.
constexpr unsigned FRAME_RENDERENABLE = 1;
constexpr unsigned FRAME_PICKENABLE = 2;

enum FogMode { FOG_LINEAR, FOG_EXPONENTIAL, FOG_EXPONENTIALSQUARED };
constexpr unsigned FOGMETHOD_VERTEX = 1;
constexpr unsigned FOGMETHOD_TABLE = 2;
constexpr unsigned FOGMETHOD_ANY = 4;

// Viewport clear flags.
constexpr unsigned CLEAR_TARGET = 1;
constexpr unsigned CLEAR_ZBUFFER = 2;
constexpr unsigned CLEAR_DIRTYRECTS = 4;
// 1 | 2 | 4 = 7.
constexpr unsigned CLEAR_ALL = CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_DIRTYRECTS;

// Texture changed flags.
constexpr unsigned TEXTURE_CHANGED_PIXELS = 64;
constexpr unsigned TEXTURE_CHANGED_PALETTE = 128;

}  // namespace rm
