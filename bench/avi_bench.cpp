// Film frames per second: one 3D-view-sized picture (640 x 480) encoded and written, for
// uncompressed frames and for Motion JPEG. The film is a temporary file, discarded each round.
#include "platform/avi/AviWriter.h"
#include "platform/avi/FrameEncoder.h"
#include "platform/resources/ImageHandlers.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A single picture is drawn and the film opened before timing starts; each iteration then encodes
// that same picture into a reused buffer and hands the bytes to the writer. Both benchmarks go
// through WriteFrames and differ only in the codec, which the writer's format and the encoder's
// settings must share. The byte rate adds up encoded frame sizes, so it excludes whatever else the
// writer puts in the file.
constexpr int kWidth = 640, kHeight = 480;

wxImage GardenLikePicture() {
    wxImage image(kWidth, kHeight);
    unsigned char* p = image.GetData();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, p += 3) {
            // Rows 0 to 159 form a smooth sky-like gradient, red rising from 120 to 120 + 159 / 4
            // = 159. Below them the values vary from pixel to pixel, giving JPEG fine detail to
            // encode.
            p[0] = static_cast<unsigned char>(y < kHeight / 3 ? 120 + y / 4 : (x * 7 + y * 3) % 90);
            p[1] = static_cast<unsigned char>(y < kHeight / 3 ? 160 + y / 5 : 110 + (x ^ y) % 80);
            p[2] = static_cast<unsigned char>(y < kHeight / 3 ? 230 : (x * y) % 60);
        }
    return image;
}

void WriteFrames(benchmark::State& state, avi::Codec codec) {
    wxInitializer init;
    resources::EnsureImageHandlers();
    const wxImage picture = GardenLikePicture();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hortivo-bench-" + std::to_string(::getpid()) + ".avi");
    avi::AviWriter writer;
    if (!writer.Open(path, {kWidth, kHeight, 20, codec})) {
        state.SkipWithError(writer.Error().c_str());
        return;
    }
    std::vector<unsigned char> bytes;
    std::size_t written = 0;
    for (auto _ : state) {
        if (!avi::EncodeFrame(picture, {codec, 85}, bytes) || !writer.WriteFrame(bytes.data(), bytes.size())) {
            state.SkipWithError("frame not written");
            break;
        }
        written += bytes.size();
    }
    // Reached after a failed frame too, since the loop breaks instead of returning.
    writer.Discard();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(written));
}

void BM_FilmFrameDib(benchmark::State& state) { WriteFrames(state, avi::Codec::Dib); }
void BM_FilmFrameMjpg(benchmark::State& state) { WriteFrames(state, avi::Codec::Mjpg); }

}  // namespace

// A fixed count keeps the uncompressed film near 90 MB.
BENCHMARK(BM_FilmFrameDib)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_FilmFrameMjpg)->Unit(benchmark::kMillisecond)->Iterations(100);
