/*
 * Turns string pairs into a property list in memory with libplist and writes it to disk;
 * makeAppBundle puts such a list and a payload file into a bundle's folder layout.
 */
#include "support/AppBundles.h"

#include "support/FixtureHome.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

void writeStringPlist(const std::filesystem::path &file, const PlistStrings &values, PlistFormat format)
{
    plist_t dictionary = plist_new_dict();
    // The dictionary takes over each new string node, so the one plist_free below releases them
    // all.
    for (const auto &[key, value] : values)
        plist_dict_set_item(dictionary, key.c_str(), plist_new_string(value.c_str()));
    char *bytes = nullptr;
    uint32_t length = 0;
    if (format == PlistFormat::xml)
        plist_to_xml(dictionary, &bytes, &length);
    else
        plist_to_bin(dictionary, &bytes, &length);
    plist_free(dictionary);
    // Checked before any folder or file is made, so a failed conversion leaves nothing on disk.
    if (!bytes)
        throw std::runtime_error("libplist wrote nothing");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes, length);
    free(bytes);
}

std::filesystem::path makeAppBundle(const std::filesystem::path &bundle, const PlistStrings &info,
                                    std::int64_t payloadBytes, PlistFormat format)
{
    writeStringPlist(bundle / "Contents/Info.plist", info, format);
    writeFileAt(bundle / "Contents/MacOS/payload", payloadBytes);
    return bundle;
}
