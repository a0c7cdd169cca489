// Every picture codec the program reads, registered once. Without a running application the
// toolkit does not add even its BMP codec, so tools and tests that decode pictures call this.
#pragma once

namespace resources {

void EnsureImageHandlers();

}  // namespace resources
