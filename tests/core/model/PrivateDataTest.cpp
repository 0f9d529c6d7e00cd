#include "core/model/PrivateData.h"
#include "support/FixtureHome.h"

#include <gtest/gtest.h>

TEST(PrivateData, TablesHaveTheirRows)
{
    EXPECT_EQ(PrivateData::extensions().size(), 6u);
    EXPECT_EQ(PrivateData::extensions().at("aplibrary"), "Aperture");
    FixtureHome home;
    const auto folders = PrivateData::folders();
    EXPECT_EQ(folders.size(), 7u);
    EXPECT_EQ(folders.at((home / "Library/Group Containers/group.com.apple.notes").native()), "Notes");
}

TEST(PrivateData, OwnerOfALocation)
{
    FixtureHome home;
    using PrivateData::owner;
    EXPECT_EQ(owner(home / "Pictures/Photos Library.photoslibrary"), "Photos");
    EXPECT_EQ(owner(home / "Old.PhotosLibrary"), "Photos");
    EXPECT_EQ(owner("/elsewhere/Tunes.musiclibrary"), "Music");
    EXPECT_EQ(owner(home / "Library/Messages"), "Messages");
    EXPECT_EQ(owner(home / "Library/Application Support/AddressBook"), "Contacts");
    EXPECT_EQ(owner(home / "Library/Messages/Archive"), std::nullopt);
    EXPECT_EQ(owner(home / "Library/messages"), std::nullopt);
    EXPECT_EQ(owner((home / "Library/Messages").native() + "/"), std::nullopt);
    EXPECT_EQ(owner(home / "Pictures/photoslibrary"), std::nullopt);
    EXPECT_EQ(owner(home / "Pictures/Lib.photoslibrary/file.jpg"), std::nullopt);
    EXPECT_EQ(owner(home / "Pictures/Lib.photoslibrary.zip"), std::nullopt);
    // Folders are keyed by the home as it is now.
    EXPECT_EQ(owner("/Users/a/Library/Messages"), std::nullopt);
    setenv("HOME", "/Users/a", 1);
    EXPECT_EQ(owner("/Users/a/Library/Messages"), "Messages");
}

TEST(PrivateData, OwnerByExtensionOfAName)
{
    EXPECT_EQ(PrivateData::ownerByExtension("x.TVLibrary"), "TV");
    EXPECT_EQ(PrivateData::ownerByExtension("x.migratedphotolibrary"), "Photos");
    EXPECT_EQ(PrivateData::ownerByExtension("musiclibrary"), std::nullopt);
    EXPECT_EQ(PrivateData::ownerByExtension("x."), std::nullopt);
    EXPECT_EQ(PrivateData::ownerByExtension(""), std::nullopt);
}
