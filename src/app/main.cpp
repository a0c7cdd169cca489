#include "app/CVerdelApp.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/rm/Drivers.h"

// The GL driver is fixed when the process first opens GL, so the hardware-acceleration setting
// is applied before the toolkit starts; a change made while the program runs takes effect at
// the next start.
int main(int argc, char** argv) {
    namespace keys = registry::keys;
    rm::UseSoftwareRendering(registry::GetProfileInt(keys::kDisplaySection, keys::kEnableHardware, 1) == 0);
    const int status = wxEntry(argc, argv);
    // A second start ends in its start-up, which the toolkit counts as a failure.
    return CVerdelApp::HandedOver() ? 0 : status;
}
