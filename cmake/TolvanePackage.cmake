# The Debian package (make package): everything `cmake --install` puts under /usr,
# depending on the Debian 12 packages the program needs at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "Tolvane developers <tolvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "taxable automobile benefits for Canadian employers")
set(CPACK_PACKAGE_DESCRIPTION
  "Tolvane keeps an employer's companies, employees and the automobiles they are given the use of, \
and computes the taxable automobile benefit (standby charge and operating cost benefit, federal \
and Quebec) for the 2001 taxation year and the 2002 planning year, with its reports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Qt widgets and print support (with the printer plugin), SQLite, shapelib for dBASE
# files, and the Liberation fonts that stand in for "Arial" and "Courier New". The
# library versions are those dpkg-shlibdeps finds for the program built on Debian 12.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 11), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.1.2), \
libqt6widgets6 (>= 6.3.0), libqt6printsupport6 (>= 6.1.2), libsqlite3-0 (>= 3.37.0), libshp2 (>= 1.5), fonts-liberation2")
# Installing and packing take what the build made, without building first: the install
# test packs while other tests run; `make install` and `make package` build before.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
