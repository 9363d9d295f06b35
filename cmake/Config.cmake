# Built-in configuration: the values that belong to the app's store listings and ad account. They are
# cache variables so a release build can set them, and they are checked here so a malformed value
# never reaches a build.
set(SCANBOOTH_PUBLISHER_ID "3f9a1c7e52b84d06a9e1f0c2b7d5e843" CACHE STRING
    "The ad account's publisher identifier: 32 lowercase hexadecimal characters")
set(SCANBOOTH_DOWNLOAD_LINK "https://scanbooth.example/download" CACHE STRING
    "The web address of the app's store page, sent with every share")
set(SCANBOOTH_APPLE_APP_ID "1234567890" CACHE STRING "The app's numeric App Store identifier")
set(SCANBOOTH_PLAY_APP_ID "com.scanbooth.app" CACHE STRING
    "The app's Android package name without its leading 'air.'")
set(SCANBOOTH_APP_STORE_HOST "itunes.apple.com" CACHE STRING "The App Store's web host")
# The one name the Linux desktop knows the app by: the desktop file's, the catalogue's, the icon's,
# the D-Bus name's, the window's app id and class. Not a cache variable: the packaging files are
# named after it.
set(SCANBOOTH_APP_ID com.scanbooth.scanbooth)

if(NOT SCANBOOTH_PUBLISHER_ID MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "SCANBOOTH_PUBLISHER_ID must be 32 lowercase hexadecimal characters, got '${SCANBOOTH_PUBLISHER_ID}'")
endif()
string(LENGTH "${SCANBOOTH_PUBLISHER_ID}" _publisherLength)
if(NOT _publisherLength EQUAL 32)
    message(FATAL_ERROR "SCANBOOTH_PUBLISHER_ID must be 32 lowercase hexadecimal characters, got ${_publisherLength}")
endif()
if(NOT SCANBOOTH_APPLE_APP_ID MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SCANBOOTH_APPLE_APP_ID must be all decimal digits, got '${SCANBOOTH_APPLE_APP_ID}'")
endif()
if(SCANBOOTH_PLAY_APP_ID STREQUAL "" OR SCANBOOTH_APP_STORE_HOST STREQUAL "" OR SCANBOOTH_DOWNLOAD_LINK STREQUAL "")
    message(FATAL_ERROR "SCANBOOTH_PLAY_APP_ID, SCANBOOTH_APP_STORE_HOST and SCANBOOTH_DOWNLOAD_LINK must not be empty")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildConfig.h.in ${CMAKE_BINARY_DIR}/generated/BuildConfig.h @ONLY)
add_library(build_config INTERFACE)
target_include_directories(build_config INTERFACE ${CMAKE_BINARY_DIR}/generated)
