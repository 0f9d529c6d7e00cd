#pragma once

// Which bootstrap-icons file draws each system symbol name the window uses. The names stay
// those of the design ("gearshape.fill"); the files are /usr/share/bootstrap-icons/svg/<file>.svg.
// The build reads the {"name", "file"} pairs below and compiles exactly those files in, so a
// page that needs another symbol adds one row here (and the build stops if the file is missing).

namespace Symbols {

struct TableRow {
    const char *name; // the symbol name used in code
    const char *file; // bootstrap-icons file name without ".svg"
};

inline constexpr TableRow table[] = {
    // Categories (sidebar, tiles, overview).
    {"gauge.with.dots.needle.67percent", "speedometer2"},
    {"square.grid.3x3.square", "grid-3x3-gap-fill"},
    {"shippingbox.fill", "box-seam-fill"},
    {"hammer.fill", "hammer"},
    {"iphone.gen3", "phone-fill"},
    {"trash.fill", "trash3-fill"},
    {"app.badge.fill", "app-indicator"},
    {"icloud.fill", "cloud-fill"},
    {"doc.on.doc.fill", "files"},
    {"archivebox.fill", "archive-fill"},
    {"gearshape.fill", "gear-fill"},
    // Insights.
    {"clock.badge.exclamationmark", "clock-history"},
    {"app.dashed", "dash-square-dotted"},
    {"icloud.and.arrow.down", "cloud-arrow-down"},
    {"doc.on.doc", "files"},
    {"doc.zipper", "file-earmark-zip"},
    {"iphone.slash", "phone"},
    // Safety levels.
    {"checkmark.shield.fill", "shield-fill-check"},
    {"exclamationmark.triangle.fill", "exclamation-triangle-fill"},
    {"eye.fill", "eye-fill"},
    // Status, actions and navigation.
    {"apple.logo", "hdd-stack-fill"},
    {"arrow.3.trianglepath", "recycle"},
    {"arrow.clockwise", "arrow-clockwise"},
    {"arrow.down.circle", "arrow-down-circle"},
    {"arrow.down.circle.fill", "arrow-down-circle-fill"},
    {"arrow.triangle.2.circlepath", "arrow-repeat"},
    {"app.badge.checkmark", "app-indicator"},
    {"bolt.shield", "lightning-charge"},
    {"camera.viewfinder", "camera"},
    {"checkmark", "check-lg"},
    {"checkmark.circle", "check-circle"},
    {"checkmark.circle.fill", "check-circle-fill"},
    {"checkmark.seal.fill", "patch-check-fill"},
    {"checkmark.shield", "shield-check"},
    {"checkmark.square.fill", "check-square-fill"},
    {"chevron.down", "chevron-down"},
    {"chevron.up.chevron.down", "chevron-expand"},
    {"chevron.left", "chevron-left"},
    {"chevron.right", "chevron-right"},
    {"circle.lefthalf.filled", "circle-half"},
    {"clock", "clock"},
    {"clock.arrow.circlepath", "clock-history"},
    {"cpu", "cpu"},
    {"desktopcomputer", "pc-display"},
    {"doc", "file-earmark"},
    {"doc.fill", "file-earmark-fill"},
    {"exclamationmark.circle.fill", "exclamation-circle-fill"},
    {"exclamationmark.octagon.fill", "exclamation-octagon-fill"},
    {"externaldrive.badge.checkmark", "hdd"},
    {"eye.slash", "eye-slash"},
    {"flame.fill", "fire"},
    {"folder", "folder"},
    {"folder.badge.gearshape", "folder-symlink"},
    {"folder.fill", "folder-fill"},
    {"gearshape", "gear"},
    {"hand.raised.fill", "hand-index-thumb-fill"},
    {"house", "house"},
    {"icloud", "cloud"},
    {"icloud.and.arrow.up", "cloud-arrow-up"},
    {"info.circle", "info-circle"},
    {"internaldrive", "device-hdd"},
    {"internaldrive.fill", "device-hdd-fill"},
    {"key.fill", "key-fill"},
    {"lightbulb.fill", "lightbulb-fill"},
    {"lock", "lock"},
    {"lock.circle.fill", "lock-fill"},
    {"lock.fill", "lock-fill"},
    {"lock.open.fill", "unlock-fill"},
    {"lock.shield", "shield-lock"},
    {"lock.trianglebadge.exclamationmark", "shield-exclamation"},
    {"magnifyingglass", "search"},
    {"memorychip", "memory"},
    {"minus.circle", "dash-circle"},
    {"minus.square.fill", "dash-square-fill"},
    {"moon.fill", "moon-fill"},
    {"network.slash", "wifi-off"},
    {"paintpalette.fill", "palette-fill"},
    {"plus", "plus-lg"},
    {"slider.horizontal.3", "sliders"},
    {"sparkles", "stars"},
    {"square", "square"},
    {"square.grid.2x2.fill", "grid-fill"},
    {"sun.max.fill", "sun-fill"},
    {"terminal.fill", "terminal-fill"},
    {"trash", "trash3"},
    {"xmark", "x-lg"},
    {"xmark.app.fill", "x-square-fill"},
    {"xmark.circle.fill", "x-circle-fill"},
};

} // namespace Symbols
