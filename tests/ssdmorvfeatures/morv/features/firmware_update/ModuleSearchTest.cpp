/*
 * Runs module searches over real shared libraries in temporary directories and checks which module
 * wins, what is asked of it and which files are refused. Constructing a FirmwareUpdate performs
 * the whole search, so a test installs its variants first, constructs the feature through the
 * fixture, then reads the mapping, the images and the calls recorded inside the loaded copies.
 * Where a RunScope is alive during several searches, they share listings, configurations and
 * images; without one each search starts afresh.
 */
#include <gtest/gtest.h>

#include <errno.h>

#include <iostream>
#include <sstream>

#include "FirmwareUpdateTestPeer.h"
#include "ModuleFixture.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/RunScope.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/firmware_update/ModuleTrust.h"
#include "support/core/StringLogCapture.h"

#include <sys/stat.h>
#include <fstream>
#include <unistd.h>

namespace morv {
namespace features {
namespace firmware_update {
namespace {

namespace fw = ::morv::features::attributes::firmware_update;
using test::ModuleFixture;

// The selected variant is recognised by this value: the tests expect its own name here, and an
// empty string when no module was selected.
std::string destination(FirmwareUpdate& feature) {
    return core::getPropertyString(feature.getMappingAttributes(), fw::Destination());
}

// Gives -1 when the mapping has no Status entry, so an absent entry can't be mistaken for a Status
// of 0.
int32_t mappingStatus(FirmwareUpdate& feature) {
    auto entry = core::findProperty(feature.getMappingAttributes(), "Status");
    return entry == feature.getMappingAttributes().end() ? -1 : static_cast<int32_t>(entry->second.getUint64());
}

TEST(ModuleDirectoryListTest, ExecutableDirectoryThenAbsoluteAdditionalOnes) {
    struct Case {
        std::string executable;
        std::vector<std::string> additional;
        std::vector<std::string> expected;
    };
    // The list keeps its order and its repeats: in the second row the executable's own folder and
    // the additional one are the same path, and both stay. In the last row only "/b" survives of
    // the four additional entries, because the others, the empty one included, are not absolute.
    const Case cases[] = {
        {"/opt/tool/", {"/usr/lib/FirmPacks"}, {"/opt/tool/FirmPacks", "/usr/lib/FirmPacks"}},
        {"/usr/lib/", {"/usr/lib/FirmPacks"}, {"/usr/lib/FirmPacks", "/usr/lib/FirmPacks"}},
        // An unresolved executable never makes the working directory a module directory.
        {"", {"/usr/lib/FirmPacks"}, {"/usr/lib/FirmPacks"}},
        {"./", {}, {}},
        {"/opt/tool/", {"FirmPacks", "./mods", "", "/b"}, {"/opt/tool/FirmPacks", "/b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, moduleDirectoryList(c.executable, c.additional)) << "'" << c.executable << "'";
    }
}

class ModuleSearchTest : public ::testing::Test {
protected:
    // The inputs are taken by value, so a caller can pass the same map to several searches; an
    // AdditionalModuleDirs entry is set on the copy only.
    std::unique_ptr<FirmwareUpdate> search(const std::vector<std::string>& directories,
                                           core::PropertyMap inputs = {}) {
        core::setProperty(inputs, core::Property(fw::AdditionalModuleDirs(), directories));
        return std::unique_ptr<FirmwareUpdate>(new FirmwareUpdate(device, inputs));
    }

    ModuleFixture modules;
    std::shared_ptr<core::Device> device = ModuleFixture::vaxelDevice();
};

// Both orders are tried because a search that simply kept the first or the last module found would
// pass one of them.
TEST_F(ModuleSearchTest, StrictlyNewerDateWinsWhateverTheOrder) {
    std::string first = modules.directory("first");
    std::string second = modules.directory("second");
    modules.install("older", first);
    modules.install("updatable", second);
    EXPECT_EQ("updatable", destination(*search({first, second})));
    EXPECT_EQ("updatable", destination(*search({second, first})));
}

// A module that says the drive's firmware is current is not selected, however
// new it is: an older module that offers an update wins, and with none the
// mapping is the starting one.
TEST_F(ModuleSearchTest, ModuleAnsweringCurrentFirmwareIsNeverSelected) {
    std::string first = modules.directory("first");
    std::string second = modules.directory("second");
    modules.install("current", first);
    modules.install("older", second);
    auto both = search({first, second});
    EXPECT_EQ("older", destination(*both));
    // 65 goes with an offered update; 64, checked below, is the mapping's Status when modules were
    // found but none was selected.
    EXPECT_EQ(65u, both->getMappingAttributes().at("Status").getUint64());

    auto alone = search({first});
    EXPECT_EQ("", destination(*alone));
    EXPECT_EQ(64u, alone->getMappingAttributes().at("Status").getUint64());
    EXPECT_EQ(status::firmwareUpToDate(), alone->getUpdateStatus());
}

// Only a strictly newer date replaces the module already held, so of two equal dates the first one
// found stays. Swapping the directories swaps the winner.
TEST_F(ModuleSearchTest, EqualDatesKeepTheModuleOfTheEarlierDirectory) {
    std::string first = modules.directory("first");
    std::string second = modules.directory("second");
    modules.install("twin", first);
    modules.install("updatable", second);
    EXPECT_EQ("twin", destination(*search({first, second})));
    EXPECT_EQ("updatable", destination(*search({second, first})));
}

// Status 64 rather than 71 shows that these modules counted as found and were passed over for
// their missing or zero date, not rejected at loading.
TEST_F(ModuleSearchTest, UndatedModulesAreNeverSelectedAndTheMappingSaysCurrent) {
    std::string dir = modules.directory("mods");
    modules.install("undated", dir);
    modules.install("zerodate", dir);
    auto feature = search({dir});
    EXPECT_EQ(64, mappingStatus(*feature));
    EXPECT_EQ("", destination(*feature));
    EXPECT_TRUE(FirmwareUpdateTestPeer::binaries(*feature).empty());
}

// Four things that must each add nothing and not end the search: a library that doesn't qualify as
// a module, a file that is no library, a subdirectory, and a listed directory that doesn't exist.
TEST_F(ModuleSearchTest, WithoutALoadableModuleTheMappingSaysNoModule) {
    std::string dir = modules.directory("mods");
    modules.install("nomapping", dir);
    {
        std::ofstream junk(dir + "/junk.so");
        junk << "not a library";
    }
    modules.directory("mods/sub");
    auto feature = search({dir, modules.root / "missing"});
    EXPECT_EQ(71, mappingStatus(*feature));
    EXPECT_EQ(status::noFirmwareModuleFound(), feature->getUpdateStatus());
}

// The dates make the result telling: accepting either of the two newest modules would make it win,
// and refusing the empty type would leave "updatable", one day older than "typeempty".
TEST_F(ModuleSearchTest, ModuleTypeMustBePresentAndAnEmptyValueIsTypeZero) {
    std::string dir = modules.directory("mods");
    modules.install("typeabsent", dir);  // newest, but no ModuleType
    modules.install("typeone", dir);     // newest, type 1
    modules.install("typeempty", dir);   // 20200103, empty type
    modules.install("updatable", dir);   // 20200102
    EXPECT_EQ("typeempty", destination(*search({dir})));
}

TEST_F(ModuleSearchTest, TargetAudienceIsComparedWithCase) {
    std::string dir = modules.directory("mods");
    modules.install("gisor", dir);
    core::PropertyMap inputs;
    core::setProperty(inputs, core::Property(fw::TargetModuleAudience(), "GISOR"));
    // The mismatch gives 64, not 71: the module was loaded, but its audience kept it from being
    // selected.
    EXPECT_EQ(64, mappingStatus(*search({dir}, inputs)));
    core::setProperty(inputs, core::Property(fw::TargetModuleAudience(), "Gisor"));
    EXPECT_EQ("gisor", destination(*search({dir}, inputs)));
}

// Here the date rule gives way: by date alone "newer" would replace the module held from the first
// directory.
TEST_F(ModuleSearchTest, ModuleOfTheDrivesOemStaysSelectedOverALaterNewerOne) {
    core::setProperty(device->getProperties(), core::Property(core::attributes::OEM(), "gisor"));
    std::string first = modules.directory("first");
    std::string second = modules.directory("second");
    modules.install("gisor", first);
    modules.install("newer", second);
    EXPECT_EQ("gisor", destination(*search({first, second})));
}

TEST_F(ModuleSearchTest, AttributeBufferGrowsOnceToTheSizeTheModuleAsks) {
    std::string dir = modules.directory("mods");
    std::string path = modules.install("mapping5000", dir);
    auto feature = search({dir});
    EXPECT_EQ("mapping5000", destination(*feature));
    auto calls = ModuleFixture::calls(path, 1);
    // The first call offers 1024 bytes, the module asks for 5000, and the second call offers
    // exactly that.
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(std::make_pair(uint64_t(1024), true), calls[0]);
    EXPECT_EQ(std::make_pair(uint64_t(5000), true), calls[1]);
}

TEST_F(ModuleSearchTest, ASecondRefusalOrAHugeSizeGivesAnEmptyMapping) {
    struct Case {
        std::string variant;
        size_t expectedCalls;
    };
    // "mappingnever" refuses the enlarged buffer too, so asking stops after two calls.
    // "mappinghuge" asks for a size that is not granted, so there is no second call. Each variant
    // has its own directory and log capture, which keeps the counts apart.
    for (const Case& c : {Case{"mappingnever", 2}, Case{"mappinghuge", 1}}) {
        test::StringLogCapture log;
        std::string dir = modules.directory(c.variant);
        std::string path = modules.install(c.variant, dir);
        auto feature = search({dir});
        // An empty mapping reads Status 0, so the module is still selected.
        EXPECT_TRUE(feature->getMappingAttributes().empty()) << c.variant;
        EXPECT_EQ(c.expectedCalls, ModuleFixture::calls(path, 1).size()) << c.variant;
        EXPECT_EQ(1, log.count("Failed to retrieve attributes from the module")) << c.variant;
    }
}

TEST_F(ModuleSearchTest, ImagesComeBackWholeAndAnUnknownKeyKeepsItsPlace) {
    std::string dir = modules.directory("mods");
    std::string path = modules.install("updatable", dir);
    auto feature = search({dir});
    const auto& images = FirmwareUpdateTestPeer::binaries(*feature);
    ASSERT_EQ(3u, images.size());
    // The last size, 0, is the unknown key: it yields an empty image at its index, so the images
    // around it are not shifted.
    const uint32_t sizes[] = {5000, 1000, 0};
    for (size_t index = 0; index < 3; ++index) {
        ASSERT_EQ(sizes[index], images[index].getSize()) << index;
        for (uint32_t byte = 0; byte < sizes[index]; ++byte) {
            // The size is part of the pattern, so images can't be confused: the first byte is 136
            // for the 5000-byte image (5000 mod 256) and 232 for the 1000-byte one.
            ASSERT_EQ(static_cast<uint8_t>(byte * 7 + sizes[index]), images[index].getData()[byte]) << byte;
        }
    }
    // Every image call offers a real buffer first; only the large image needs a second call.
    auto calls = ModuleFixture::calls(path, 2);
    // Two calls for the 5000-byte image, one for the 1000-byte image that fits in 1024, and one
    // for the unknown key.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ(std::make_pair(uint64_t(1024), true), calls[0]);
    EXPECT_EQ(std::make_pair(uint64_t(5000), true), calls[1]);
    EXPECT_EQ(std::make_pair(uint64_t(1024), true), calls[2]);
    EXPECT_EQ(std::make_pair(uint64_t(1024), true), calls[3]);
}

// In a run, the buffer a module writes a large image into is used again once
// its bytes turn out to be held already. A module that then writes fewer
// bytes than it announced hands on zeros after them, not the earlier image's
// bytes.
TEST_F(ModuleSearchTest, AModuleWritingShortLeavesZerosNotAnEarlierImage) {
    std::string dir = modules.directory("mods");
    std::string path = modules.install("shortwrite", dir);
    std::unique_ptr<FirmwareUpdate> feature;
    {
        // The scope ends before the images are read, so they must stay valid after the run that
        // shared them.
        core::RunScope run;
        feature = search({dir});
    }
    const auto& images = FirmwareUpdateTestPeer::binaries(*feature);
    ASSERT_EQ(3u, images.size());
    // The second image brought bytes already held: its buffer is the one the
    // third image was written into.
    EXPECT_EQ(images[0].getData(), images[1].getData());
    ASSERT_EQ(3000u, images[2].getSize());
    EXPECT_NE(images[0].getData(), images[2].getData());
    for (uint32_t byte = 0; byte < 3000; ++byte) {
        // The module writes 100 of the 3000 bytes it announced. Byte 0 is 184 (3000 mod 256), byte
        // 99 is the last of the pattern, and from byte 100 on a zero is expected.
        const uint8_t expected = byte < 100 ? static_cast<uint8_t>(byte * 7 + 3000) : 0;
        ASSERT_EQ(expected, images[2].getData()[byte]) << byte;
    }
    auto calls = ModuleFixture::calls(path, 2);
    ASSERT_EQ(6u, calls.size());
    // Each of the three images takes two calls, even ones offering 1024 bytes and odd ones 3000,
    // so a buffer used again is still offered at the announced size.
    for (size_t call = 0; call < 6; ++call) {
        EXPECT_EQ(std::make_pair(uint64_t(call % 2 == 0 ? 1024 : 3000), true), calls[call]) << call;
    }
}

// In one run every drive record still asks the module for its mapping, but an
// image key is fetched once: the later records share the first one's images,
// and the module files found for the first record serve the whole run.
TEST_F(ModuleSearchTest, WithinARunRecordsAskTheModuleAndShareEqualImages) {
    std::string dir = modules.directory("mods");
    std::string path = modules.install("updatable", dir);
    std::unique_ptr<FirmwareUpdate> first;
    std::unique_ptr<FirmwareUpdate> second;
    {
        core::RunScope run;
        first = search({dir});
        // Installed between the two records to prove the listing is kept: a second listing would
        // find this module and select it.
        modules.install("newer", dir);
        second = search({dir});
    }
    EXPECT_EQ("updatable", destination(*second));
    const auto& a = FirmwareUpdateTestPeer::binaries(*first);
    const auto& b = FirmwareUpdateTestPeer::binaries(*second);
    ASSERT_EQ(3u, a.size());
    ASSERT_EQ(3u, b.size());
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(a[index], b[index]) << index;
    }
    // Equal bytes could still be two copies; the equal address shows that both records hold the
    // same one.
    EXPECT_EQ(a[0].getData(), b[0].getData());
    EXPECT_EQ(2u, ModuleFixture::calls(path, 1).size());
    // Four calls are what a single search makes for these images, so the second record added none.
    EXPECT_EQ(4u, ModuleFixture::calls(path, 2).size());
    // The next run lists the folder again.
    EXPECT_EQ("newer", destination(*search({dir})));
}

// A module's configuration is asked once per module file in a run; without
// a run, every record asks again. Its answer still decides in each record.
TEST_F(ModuleSearchTest, ConfigurationIsAskedOncePerModuleInARun) {
    std::string dir = modules.directory("mods");
    std::string path = modules.install("updatable", dir);
    {
        core::RunScope run;
        EXPECT_EQ("updatable", destination(*search({dir})));
        EXPECT_EQ("updatable", destination(*search({dir})));
        EXPECT_EQ("updatable", destination(*search({dir})));
    }
    EXPECT_EQ(1u, ModuleFixture::calls(path, 0).size());
    EXPECT_EQ(3u, ModuleFixture::calls(path, 1).size());
    search({dir});
    search({dir});
    // One call from the run plus one for each of the two searches outside it.
    EXPECT_EQ(3u, ModuleFixture::calls(path, 0).size());
}

// Three ways to be refused: a writable folder, a writable file in a good folder, and a link in a
// good folder whose target lies in the writable one. For the link, the message names the target's
// folder.
TEST_F(ModuleSearchTest, ModulesThatOthersCouldHaveWrittenAreNotLoaded) {
    test::StringLogCapture log;
    std::string open = modules.directory("open", 0777);
    std::string openModule = modules.install("updatable", open);
    std::string trusted = modules.directory("trusted");
    std::string writable = modules.install("newer", trusted, 0666);
    ASSERT_EQ(0, ::symlink(openModule.c_str(), (trusted + "/link.so").c_str()));
    std::ostringstream told;
    std::streambuf* standardError = std::clog.rdbuf(told.rdbuf());
    auto feature = search({open, trusted});
    // The stream gets its own buffer back before any check, since clog outlives the local `told`
    // and must not keep pointing into it.
    std::clog.rdbuf(standardError);
    EXPECT_EQ(71, mappingStatus(*feature));
    EXPECT_EQ(3, log.count("Skipping"));
    // The user is told each refusal and its reason, once.
    const std::string prefix = std::string(program_invocation_short_name) + ": ";
    const std::string lines[] = {
        prefix + "ignoring module folder " + open + ": writable by group or others\n",
        prefix + "ignoring module file " + writable + ": writable by group or others\n",
        prefix + "ignoring module file " + trusted + "/link.so: " + open + " is writable by group or others\n",
    };
    // Finding each line proves it is present; the summed lengths matching the whole output proves
    // that nothing was printed twice or besides.
    size_t length = 0;
    for (const std::string& line : lines) {
        EXPECT_NE(told.str().find(line), std::string::npos) << line << told.str();
        length += line.size();
    }
    EXPECT_EQ(told.str().size(), length) << told.str();
    // An empty record means that the library was not loaded at all, so none of its code ran.
    EXPECT_TRUE(ModuleFixture::calls(openModule, 0).empty());
    EXPECT_TRUE(ModuleFixture::calls(writable, 0).empty());
}

TEST_F(ModuleSearchTest, ModulesOwnedByAnotherUserAreNotLoaded) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a file away";
    }
    test::StringLogCapture log;
    std::string dir = modules.directory("mods");
    std::string path = modules.install("updatable", dir);
    ASSERT_EQ(0, ::chown(path.c_str(), 4242, 0));
    EXPECT_EQ(71, mappingStatus(*search({dir})));
    EXPECT_EQ(1, log.count("owned by another user"));
    // Giving the same file back and searching again shows that the owner alone caused the refusal.
    ASSERT_EQ(0, ::chown(path.c_str(), 0, 0));
    EXPECT_EQ("updatable", destination(*search({dir})));
}

// The counterpart to the refusals: a 0755 folder and a 0644 file, owned by the user running the
// test, pass the same checks.
TEST_F(ModuleSearchTest, ModulesOfTheOwnUserWithSafeModesAreLoaded) {
    std::string dir = modules.directory("mods", 0755);
    modules.install("updatable", dir, 0644);
    EXPECT_EQ("updatable", destination(*search({dir})));
    EXPECT_EQ(status::firmwareUpdateAvailable(), search({dir})->getUpdateStatus());
}

}  // namespace
}  // namespace firmware_update
}  // namespace features
}  // namespace morv
