# The addresses and identifiers compiled into the app. Hosts under .example are placeholders: the --server option
# sends their requests to a local server.
set(CORVANE_DATA_SERVER "https://data.corvane.example/" CACHE STRING "Base address of the data server")
set(CORVANE_RESOURCE_SERVER "https://res.corvane.example/" CACHE STRING "Base address of the resource server")
set(CORVANE_LIBRARY_DOMAIN "apps.corvane.example" CACHE STRING "Host of the other-apps list")
set(CORVANE_PRIVACY_URL "https://www.corvane.example/privacy/" CACHE STRING "Address of the privacy page")
set(CORVANE_STORE_LINK_PREFIX "https://store.corvane.example/store/apps/details?id="
    CACHE STRING "Address of the app's store page, up to its id")
set(CORVANE_STORE_ID "example.corvane.reader" CACHE STRING "The app's id in the store")
set(CORVANE_BUNDLE_ID "example.corvane.reader" CACHE STRING "The app's bundle id")
set(CORVANE_CONTACT_ADDRESS "support@corvane.example" CACHE STRING "Recipient of the feedback mail")

foreach(base CORVANE_DATA_SERVER CORVANE_RESOURCE_SERVER CORVANE_PRIVACY_URL)
  if(NOT "${${base}}" MATCHES "^https://[^/]+/(.*/)?$")
    message(FATAL_ERROR "${base} must be an HTTPS address that ends in \"/\", not \"${${base}}\"")
  endif()
endforeach()
