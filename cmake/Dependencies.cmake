# The Debian packages behind these are listed in scripts/packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Widgets Network Xml PrintSupport Svg SerialPort Multimedia WebEngineWidgets Test)
# Qt Test would pass each folder's absolute path as a definition, which no test uses and which defeats the compiler cache.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(Qt6Keychain REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(XlsxWriter REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QrEncode REQUIRED IMPORTED_TARGET libqrencode)
