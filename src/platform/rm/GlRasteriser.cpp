// Turns a prepared DrawList into fixed-function GL calls and clears rectangles of the target. Draw
// sets viewport, projection, culling and fog, then sends the opaque batches and after them the
// blended ones through DrawBatches, which calls BindTexture for each non-empty batch. Textures are
// uploaded lazily, when their revision differs from the uploaded one.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/rm/GlRasteriser.h"

#include "platform/rm/DrawList.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace rm {

namespace {

void BindTexture(const TexturePtr& texture, TextureQuality filter) {
    // Without a usable texture the batch shows plain vertex colours. The alpha test goes off too,
    // since an earlier decal batch may have left it on.
    if (!texture || texture->GetWidth() == 0 || texture->GetHeight() == 0) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        return;
    }
    GLuint name = texture->GlName();
    // The name survives new uploads: with revision 3 uploaded and 4 current, the same name
    // receives the new pixels.
    if (!name || texture->UploadedRevision() != texture->Revision()) {
        if (!name) glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        const auto bytes = texture->UploadBytes();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Buffer row 0 goes to t = 0: no flip.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->GetWidth(), texture->GetHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        texture->SetGlName(name, texture->Revision());
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
    }
    // Set on each bind because the filter comes from the list, not the texture. GL's default
    // minifying filter expects mipmaps, and only level 0 is uploaded.
    const GLint f = filter == TEXTURE_LINEAR ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (texture->GetDecalTransparency()) {
        glEnable(GL_ALPHA_TEST);
        // The test sees texture alpha times vertex alpha. Fragments at 0.5 or below write neither
        // colour nor depth, so keyed holes do not hide what lies behind.
        glAlphaFunc(GL_GREATER, 0.5f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
}

void DrawBatches(const std::vector<DrawBatch>& batches, TextureQuality filter) {
    for (const DrawBatch& b : batches) {
        if (b.vertices.empty()) continue;
        BindTexture(b.texture, filter);
        glPolygonMode(GL_FRONT_AND_BACK, b.wireframe ? GL_LINE : GL_FILL);
        // The pointers lead into the batch's own memory, which glDrawArrays reads before it
        // returns, so the batch need only live through this call.
        const DrawVertex* v = b.vertices.data();
        glVertexPointer(3, GL_FLOAT, sizeof(DrawVertex), &v->x);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), v->rgba);
        glTexCoordPointer(2, GL_FLOAT, sizeof(DrawVertex), &v->u);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertices.size()));
    }
}

}  // namespace

void GlRasteriser::Clear(unsigned flags, unsigned background, int x, int y, int width, int height,
                         int deviceHeight) {
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) mask |= GL_COLOR_BUFFER_BIT;
    if (flags & CLEAR_ZBUFFER) mask |= GL_DEPTH_BUFFER_BIT;
    if (!mask) return;
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, the caller from the top: device height 600, y 100 and height
    // 200 put the scissor at 300. The scissor is needed because glClear ignores the viewport.
    glScissor(x, deviceHeight - y - height, width, height);
    // The top byte is ignored: 0xFF336699 gives 0.2, 0.4, 0.6.
    glClearColor(((background >> 16) & 0xFF) / 255.0f, ((background >> 8) & 0xFF) / 255.0f,
                 (background & 0xFF) / 255.0f, 1.0f);
    glClearDepth(1.0);
    // glClear leaves depth untouched while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}

void GlRasteriser::Draw(const DrawList& list, int deviceHeight) {
    glViewport(list.x, deviceHeight - list.y - list.height, list.width, list.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The four side bounds are measured on the front plane; GL rejects front or back distances
    // that are not positive.
    glFrustum(list.left, list.right, list.bottom, list.top, list.front, list.back);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The layer's eye space looks along +z; GL's along -z. The flip keeps x right and y up, so
    // the picture is not mirrored and clockwise stays clockwise on screen.
    glScalef(1.0f, 1.0f, -1.0f);

    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glFrontFace(GL_CW);
    switch (list.cull) {
        case CullMode::None: glDisable(GL_CULL_FACE); break;
        // With clockwise as the front face, GL's back faces are the counter-clockwise ones.
        case CullMode::CounterClockwise: glEnable(GL_CULL_FACE); glCullFace(GL_BACK); break;
        case CullMode::Clockwise: glEnable(GL_CULL_FACE); glCullFace(GL_FRONT); break;
    }
    if (list.fog.enabled) {
        glEnable(GL_FOG);
        const GLfloat c[4] = {((list.fog.color >> 16) & 0xFF) / 255.0f, ((list.fog.color >> 8) & 0xFF) / 255.0f,
                              (list.fog.color & 0xFF) / 255.0f, 1.0f};
        glFogfv(GL_FOG_COLOR, c);
        switch (list.fog.mode) {
            case FOG_LINEAR: glFogi(GL_FOG_MODE, GL_LINEAR); break;
            case FOG_EXPONENTIAL: glFogi(GL_FOG_MODE, GL_EXP); break;
            case FOG_EXPONENTIALSQUARED: glFogi(GL_FOG_MODE, GL_EXP2); break;
        }
        glFogf(GL_FOG_START, list.fog.start);
        glFogf(GL_FOG_END, list.fog.end);
        glFogf(GL_FOG_DENSITY, list.fog.density);
        glHint(GL_FOG_HINT, GL_NICEST);
    } else {
        glDisable(GL_FOG);
    }
    glDisable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    DrawBatches(list.opaque, list.filter);
    if (!list.blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended faces still test against opaque depth; without depth writes they do not hide
        // blended faces drawn later.
        glDepthMask(list.depthWriteForBlended ? GL_TRUE : GL_FALSE);
        DrawBatches(list.blended, list.filter);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // A final wireframe batch would otherwise leave line mode on for later GL use.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
}

}  // namespace rm
