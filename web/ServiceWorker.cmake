# Writes the page's service worker for the files of a page folder: it lists every file but itself, and its
# version is made from their names and contents, so any change to any file makes a new version.
# cmake -DPAGE_DIR=folder -DTEMPLATE=service-worker.js.in -P ServiceWorker.cmake
set(worker ${PAGE_DIR}/service-worker.js)
file(GLOB_RECURSE files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(summary "")
set(QUARVEX_WEB_FILES "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND summary "${file} ${hash}\n")
  string(APPEND QUARVEX_WEB_FILES ", '${file}'")
endforeach()
string(SHA256 QUARVEX_WEB_VERSION "${summary}")
string(SUBSTRING ${QUARVEX_WEB_VERSION} 0 16 QUARVEX_WEB_VERSION)
configure_file(${TEMPLATE} ${worker} @ONLY)
