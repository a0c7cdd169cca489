// How many fragments a drawing writes, as screens of pixels: the GL context's count of
// samples that pass the depth and alpha tests while `draw` runs. A measure of overdraw for
// the 3D benchmarks; needs the drawing's GL context current.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>

namespace bench {

template <class Draw>
double WrittenScreens(int width, int height, Draw draw) {
    auto get = [](const char* name) { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)); };
    const auto genQueries = reinterpret_cast<PFNGLGENQUERIESPROC>(get("glGenQueries"));
    const auto beginQuery = reinterpret_cast<PFNGLBEGINQUERYPROC>(get("glBeginQuery"));
    const auto endQuery = reinterpret_cast<PFNGLENDQUERYPROC>(get("glEndQuery"));
    const auto result = reinterpret_cast<PFNGLGETQUERYOBJECTUIVPROC>(get("glGetQueryObjectuiv"));
    const auto deleteQueries = reinterpret_cast<PFNGLDELETEQUERIESPROC>(get("glDeleteQueries"));
    if (!genQueries || !beginQuery || !endQuery || !result || !deleteQueries) return -1.0;
    GLuint query = 0;
    genQueries(1, &query);
    beginQuery(GL_SAMPLES_PASSED, query);
    draw();
    endQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    result(query, GL_QUERY_RESULT, &samples);
    deleteQueries(1, &query);
    return samples / (static_cast<double>(width) * height);
}

}  // namespace bench
