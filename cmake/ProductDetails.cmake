# Who makes the game and what it is called, where anything shows it: the About window's lines (compiled in from
# ui/shared/ProductInfo.h.in), the desktop files, the metainfo and the packages.
set(QUARVEX_CREDIT "by the Quarvex team" CACHE STRING "Author credit line of the About window")
set(QUARVEX_EMAIL "quarvex@users.noreply.example" CACHE STRING "Author e-mail address shown in the About window")
set(QUARVEX_HOMEPAGE "https://quarvex.example.org" CACHE STRING "Home page address shown in the About window")
# The project's other addresses live under its home page: the bug tracker, the source code and the screenshots
# that software centres show (docs/*.png, put there with each release).
set(QUARVEX_BUG_TRACKER "${QUARVEX_HOMEPAGE}/issues")
set(QUARVEX_SOURCE_URL "${QUARVEX_HOMEPAGE}/source")
set(QUARVEX_SCREENSHOT_URL "${QUARVEX_HOMEPAGE}/screenshots")
# Who makes the game: the AppStream developer (its id in reverse-DNS form, as software centres group by it).
set(QUARVEX_DEVELOPER "The Quarvex team")
set(QUARVEX_DEVELOPER_ID org.quarvex)
# Who answers for the package: its Maintainer, the copyright file's contact and the changelog's signature.
set(QUARVEX_MAINTAINER "${QUARVEX_DEVELOPER} <${QUARVEX_EMAIL}>")
# The desktop entry's id: the name of its file in res/, and what the game tells Wayland desktops it is.
set(QUARVEX_APP_ID org.quarvex.quarvex)

# The languages the game speaks besides English: translations/quarvex_<language>.ts each.
set(QUARVEX_LANGUAGES de es fr it pl pt_BR ru)
