// The one QGuiApplication of a fuzz target whose readers decode pictures, on the offscreen platform. It
// lives until the process exits, so that its set-up is neither repeated nor counted as a leak of a run.
#pragma once

void StartFuzzGuiApp();
