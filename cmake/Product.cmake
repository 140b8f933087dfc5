# The product's facts, in their one place. The code reads them from ProductInfo.h.

set(PRODUCT_NAME Ostrel)
set(PRODUCT_VERSION 3.0.0)
set(PRODUCT_BUILD_NUMBER 332)

# Hosts find the plug-in in saved sessions by this identifier: it never changes.
set(PRODUCT_PLUGIN_CODE Ostl)

set(PRODUCT_MAKER Quillfen)
set(PRODUCT_MAKER_CODE Qfen)

set(PRODUCT_HOME_PAGE https://quillfen.example/)
set(PRODUCT_ACCOUNT_PAGE ${PRODUCT_HOME_PAGE}account)
set(PRODUCT_MANUAL_DOWNLOADS ${PRODUCT_HOME_PAGE}manuals/)
