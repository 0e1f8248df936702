# The release this source tree builds: one definition for the application's version checks (the
# installed version an update is compared with) and the Windows executable's version resource, so
# that the two can never disagree.
set(VELMORA_RELEASE_VERSION 1.0.4)
set(VELMORA_RELEASE_BUILD_NUMBER 5)
