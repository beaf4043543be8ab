/*
 * Tests the pack reader against packs saved by TPackToolDoPackSteamMgr and against hand-built
 * TRawPack layouts whose tables and digest the tests set directly. The PackReader fixture owns a
 * temporary folder, one pack path and one reader that all its tests reuse. Load saves a writer's
 * pack to that path and loads it, while LoadBytes writes raw bytes and returns the loader's error
 * text. Faults are recognised by the three message strings below, by EReadError or EFOpenError,
 * and by what ExtractFile and LoadPngSequence return afterwards. The last test checks what the
 * writer itself refuses to save.
 */
#include "resources/PackToolDoUnpackSteamMgr.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "resources/PackDigest.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// These are the message texts LoadPack raises and the tests compare as strings: damaged data or
// digest, a version such as 2 or 4, and an empty table.
const std::string SDamaged = "文件已经被损坏";
const std::string SVersion = "文件版本不一致";
const std::string SEmpty = "文件中没有资源";

// The message of what LoadPack raised, or "" when it loaded.
std::string LoadError(TPackToolDoUnpackSteamMgr& Reader, const std::string& FileName) {
    try {
        // Any std::exception is caught, so EReadError's text can be compared like the others; an
        // empty string means the pack loaded.
        Reader.LoadPack(FileName);
        return "";
    } catch (const std::exception& Error) {
        return Error.what();
    }
}

std::string Extracted(const TPackToolDoUnpackSteamMgr& Reader, const std::string& Name) {
    std::unique_ptr<TMemoryStream> Stream;
    if (!Reader.ExtractFile(Name, Stream)) return "<none>";
    EXPECT_EQ(Stream->Position(), Stream->Size());
    return std::string(Stream->View());
}

class PackReader : public ::testing::Test {
protected:
    // Saves the writer's pack and loads it.
    void Load(const TPackToolDoPackSteamMgr& Writer) {
        Writer.SavePack(PackFile);
        Reader.LoadPack(PackFile);
    }
    // Writes the bytes and returns what loading them raised.
    std::string LoadBytes(const TBytes& Bytes) {
        PutFileBytes(PackFile, Bytes);
        return LoadError(Reader, PackFile);
    }

    TTempDir Dir;
    // Every test in the fixture writes to this one path, so each LoadBytes call overwrites the
    // previous pack.
    std::string PackFile = Dir.File("GameImageRed.dat");
    TPackToolDoUnpackSteamMgr Reader;
};

TEST_F(PackReader, RoundTripsRootFilesAndFoldersUnderEveryKey) {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(0xA5);
    Writer.SetCreateTime(45123.25);
    std::string Big;
    // The 70000 bytes are more than fit in 16 bits, and since 7 is odd, I * 7 runs through all 256
    // byte values.
    for (int I = 0; I < 70000; ++I)
        Big.push_back(static_cast<char>(I * 7));
    // The file keys differ here (0, 0xFF, 0x3C and the default), so the round trip covers several
    // keys under the pack key 0xA5.
    Writer.AddFile("GameImage.ini", BytesOf("[MainFrame]\r\nBorderTop=12\r\n"), 0);
    Writer.AddFile("Big.bin", BytesOf(Big), 0xFF);
    Writer.AddFolderFile("卡牌", "红桃.png", BytesOf("hearts"), 0x3C);
    Writer.AddFolderFile("Arrow", "Arrow00.png", BytesOf("a0"));
    Writer.AddFolderFile("卡牌", "黑桃.png", BytesOf("spades"));
    Load(Writer);

    const TPackFileHeader& Header = Reader.Header();
    EXPECT_EQ(Header.Version, 3);
    EXPECT_EQ(Header.PackKey, 0xA5);
    EXPECT_EQ(Header.CreateTime, 45123.25);
    EXPECT_EQ(Reader.DigestPos(), 13u);
    EXPECT_EQ(Reader.PackFileName(), PackFile);
    // Two folders are stored even though the Chinese folder's two files were added apart, with
    // another folder between them; the folder added first comes first.
    ASSERT_EQ(Header.Folders.size(), 2u);
    EXPECT_EQ(Header.Folders[0].FolderName, "卡牌");
    EXPECT_EQ(Header.Folders[0].FolderNameGbk, Utf8ToGbk("卡牌"));
    EXPECT_EQ(Header.Folders[0].Files.size(), 2u);
    // The first root file's data begins exactly where the data area starts.
    EXPECT_EQ(Header.Files[0].FileOffset, static_cast<std::int64_t>(Reader.DataStart()));

    EXPECT_EQ(Extracted(Reader, "GameImage.ini"), "[MainFrame]\r\nBorderTop=12\r\n");
    EXPECT_EQ(Extracted(Reader, "Big.bin"), Big);
    const TPackFileFolder* Cards = Reader.FindFolder("卡牌");
    ASSERT_NE(Cards, nullptr);
    std::unique_ptr<TMemoryStream> Stream;
    ASSERT_TRUE(Reader.ExtractFolderFile(*Cards, "黑桃.png", Stream));
    EXPECT_EQ(Stream->View(), "spades");
    ASSERT_TRUE(Reader.ExtractFolderFile(*Cards, "红桃.png", Stream));
    EXPECT_EQ(Stream->View(), "hearts");
}

TEST_F(PackReader, StoresEveryFileScrambled) {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(0x11);
    Writer.AddFile("Plain.txt", BytesOf("PLAINTEXTPLAINTEXT"), 0x22);
    Writer.SavePack(PackFile);
    const TBytes Stored = FileBytes(PackFile);
    const std::string Text(Stored.begin(), Stored.end());
    EXPECT_EQ(Text.find("PLAINTEXT"), std::string::npos);
    // The last stored byte is the last 'T' XORed with the file key and the pack key: 0x54 ^ 0x22 =
    // 0x76, then ^ 0x11 = 0x67.
    EXPECT_EQ(Stored.back(), static_cast<std::uint8_t>('T' ^ 0x22 ^ 0x11));
}

TEST_F(PackReader, LooksNamesUpWithAsciiCaseFoldedAndGbkBytesExact) {
    // Two characters that share their first GBK byte and whose second bytes are 'A' and 'a'.
    const std::string UpperTrail = GbkToUtf8("\x81\x41");
    const std::string LowerTrail = GbkToUtf8("\x81\x61");
    // If both byte pairs converted to the same text, the rows below could not tell exact GBK
    // matching from case folding.
    ASSERT_NE(UpperTrail, LowerTrail);
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("GameImage.ini", BytesOf("first"));
    // This name equals the previous one once ASCII case is folded, so a lookup has two candidates.
    Writer.AddFile("GAMEIMAGE.ini", BytesOf("second"));
    Writer.AddFile(UpperTrail + ".png", BytesOf("upper"));
    Writer.AddFile("Empty.png", {});
    Writer.AddFolderFile("ButtonReady", "OnlyInFolder.png", BytesOf("x"));
    Load(Writer);

    struct Case {
        std::string Name;
        std::string Expected;
    };
    const Case Cases[] = {
        {"gameimage.INI", "first"},      // ASCII case folded, the first of two equal names wins
        {UpperTrail + ".PNG", "upper"},  // the Chinese bytes exact, the extension folded
        {LowerTrail + ".png", "<none>"}, // a second byte that differs only in ASCII case is another character
        {"Empty.png", "<none>"},         // size 0 counts as absent
        {"OnlyInFolder.png", "<none>"},  // a folder's file is not in the root table
        {"ButtonReady/OnlyInFolder.png", "<none>"},
        {"\xF0\x9F\x98\x80.png", "<none>"}, // no GBK form at all
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Extracted(Reader, C.Name), C.Expected) << C.Name;

    // Folder names are also matched with ASCII case folded, but only as whole names: a prefix
    // finds nothing.
    ASSERT_NE(Reader.FindFolder("buttonready"), nullptr);
    EXPECT_EQ(Reader.FindFolder("Button"), nullptr);
}

TEST_F(PackReader, ClearPackForgetsEverythingAndTheReaderLoadsAgain) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("A.txt", BytesOf("a"));
    Writer.AddFolderFile("F", "B.txt", BytesOf("b"));
    Load(Writer);
    Reader.ClearPack();
    EXPECT_EQ(Reader.PackData().Size(), 0u);
    EXPECT_EQ(Reader.Header().Version, 0);
    EXPECT_TRUE(Reader.Header().Files.empty());
    EXPECT_TRUE(Reader.Header().Folders.empty());
    EXPECT_EQ(Reader.DataStart(), 0u);
    EXPECT_EQ(Extracted(Reader, "A.txt"), "<none>");
    EXPECT_EQ(Reader.FindFolder("F"), nullptr);

    Reader.LoadPack(PackFile);
    // Loading twice in a row works, so LoadPack replaces whatever the reader held.
    Reader.LoadPack(PackFile);
    EXPECT_EQ(Extracted(Reader, "A.txt"), "a");
}

TEST_F(PackReader, LoadPngSequenceStopsAtTheFirstGap) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("GameImage.ini", BytesOf("x"));
    Writer.AddFolderFile("Arrow", "Arrow00.png", MakePng(3, 2, 255, 0, 0, 255));
    Writer.AddFolderFile("Arrow", "Arrow01.png", MakePng(5, 4, 0, 255, 0, 128));
    Writer.AddFolderFile("Arrow", "Arrow03.png", MakePng(1, 1, 0, 0, 255, 255));
    Writer.AddFolderFile("NoFirst", "NoFirst01.png", MakePng(1, 1, 0, 0, 0, 0));
    Writer.AddFolderFile("EmptyFirst", "EmptyFirst00.png", {});
    Writer.AddFolderFile("EmptyFirst", "EmptyFirst01.png", MakePng(1, 1, 0, 0, 0, 0));
    for (int N = 0; N <= 100; ++N) {
        char Name[32];
        std::snprintf(Name, sizeof Name, "Long%.2d.png", N);
        Writer.AddFolderFile("Long", Name, MakePng(N + 1, 1, 1, 2, 3, 4));
    }
    Load(Writer);

    TPngObjectAry Pictures;
    // Arrow00 and Arrow01 load, then Arrow02 is missing, so Arrow03 is never reached and the
    // sequence holds two pictures.
    ASSERT_TRUE(Reader.LoadPngSequence("Arrow", Pictures));
    ASSERT_EQ(Pictures.size(), 2u);
    EXPECT_EQ(Pictures[0]->Width(), 3);
    EXPECT_EQ(Pictures[1]->Height(), 4);
    EXPECT_EQ(Pictures[1]->Image().pixelColor(0, 0), QColor(0, 255, 0, 128));
    // The target list must be empty, and the list from the previous call still holds two pictures.
    EXPECT_THROW(Reader.LoadPngSequence("Arrow", Pictures), std::logic_error); // the list must be empty

    struct Case {
        const char* Folder;
        bool Found;
        std::size_t Count;
    };
    const Case Cases[] = {
        {"NoFirst", true, 0}, {"EmptyFirst", true, 0}, {"Missing", false, 0}, {"Long", true, 101}};
    for (const Case& C : Cases) {
        TPngObjectAry Sequence;
        EXPECT_EQ(Reader.LoadPngSequence(C.Folder, Sequence), C.Found) << C.Folder;
        EXPECT_EQ(Sequence.size(), C.Count) << C.Folder;
        if (!Sequence.empty()) {
            // Picture N is N + 1 wide, so the last picture's width equals the count.
            EXPECT_EQ(Sequence.back()->Width(), static_cast<int>(C.Count)) << C.Folder;
        }
    }
}

TEST_F(PackReader, APngThatDoesNotDecodeRaises) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("GameImage.ini", BytesOf("x"));
    TBytes Cut = MakePng(4, 4, 1, 2, 3, 4);
    Cut.resize(Cut.size() / 2);
    Writer.AddFolderFile("Bad", "Bad00.png", Cut);
    Load(Writer);
    TPngObjectAry Pictures;
    // A PNG cut in half raises runtime_error instead of ending the sequence.
    EXPECT_THROW(Reader.LoadPngSequence("Bad", Pictures), std::runtime_error);
}

TEST_F(PackReader, ADigestDifferingOnlyInTheCaseOfALetterIsAccepted) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("A.txt", BytesOf("a"));
    // Find a pack whose digest holds an ASCII letter, then flip that letter's case.
    for (int Attempt = 0; Attempt < 1000; ++Attempt) {
        // Changing the create time changes the pack's digest, so up to 1000 times are tried until
        // a digest byte is an ASCII letter.
        Writer.SetCreateTime(40000 + Attempt);
        TBytes Pack = Writer.SavePackToBytes();
        for (std::size_t I = CPackDigestOffset; I < CPackDigestOffset + CPackDigestSize; ++I) {
            if (std::isalpha(Pack[I])) {
                // XOR with 0x20 swaps a letter's case, and the pack must still load: letter case
                // is ignored when the digest is compared.
                Pack[I] ^= 0x20;
                EXPECT_EQ(LoadBytes(Pack), "");
                EXPECT_EQ(Extracted(Reader, "A.txt"), "a");
                // The neighbour byte is the next one, or the previous one when the letter is the
                // digest's last byte. Flipping its low bit is a real change and must be reported
                // as damage.
                Pack[I + (I + 1 < CPackDigestOffset + CPackDigestSize ? 1 : -1)] ^= 0x01;
                EXPECT_EQ(LoadBytes(Pack), SDamaged);
                return;
            }
        }
    }
    FAIL() << "no digest with a letter";
}

TEST_F(PackReader, EveryFlippedBitOutsideTheDigestIsRejected) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("GameImage.ini", BytesOf("[A]\nB=1\n"));
    Writer.AddFolderFile("Arrow", "Arrow00.png", BytesOf("png"));
    const TBytes Pack = Writer.SavePackToBytes();
    Writer.SavePack(PackFile);
    Reader.LoadPack(PackFile);
    const std::size_t DataStart = Reader.DataStart();

    // Each of the pack's bits outside the digest is flipped once, one pack per flip.
    for (std::size_t Byte = 0; Byte < Pack.size(); ++Byte) {
        if (Byte >= CPackDigestOffset && Byte < CPackDigestOffset + CPackDigestSize) continue;
        for (int Bit = 0; Bit < 8; ++Bit) {
            TBytes Damaged = Pack;
            Damaged[Byte] ^= static_cast<std::uint8_t>(1 << Bit);
            const std::string Error = LoadBytes(Damaged);
            // The first four bytes decide the version message. Any byte before the digest, or from
            // the data start on, gives damage. Inside the tables, a changed count can also make a
            // table empty or run past the end.
            if (Byte < 4)
                EXPECT_EQ(Error, SVersion) << Byte;
            else if (Byte < CPackDigestOffset || Byte >= DataStart)
                EXPECT_EQ(Error, SDamaged) << Byte << ":" << Bit;
            else // the tables: a changed count may also end them early or late
                EXPECT_TRUE(Error == SDamaged || Error == SEmpty || Error == EReadError().what())
                    << Byte << ":" << Error;
        }
    }
}

TEST_F(PackReader, HeaderAndTableFaultsRaiseTheirMessages) {
    // Lays the files of positive size out one after the other from the start of the data area.
    auto LayOut = [](TRawPack& Pack) {
        // Offsets are laid out after each case's change, so a shortened or emptied table still
        // points at consistent data. An entry of size 0 or less keeps the offset the case gave it.
        auto Offset = static_cast<std::int64_t>(Pack.DataStart());
        auto Place = [&](TRawEntry& File) {
            if (File.Size <= 0) return;
            File.Offset = Offset;
            Offset += File.Size;
        };
        for (TRawEntry& File : Pack.Files)
            Place(File);
        for (TRawFolder& Folder : Pack.Folders)
            for (TRawEntry& File : Folder.Files)
                Place(File);
    };
    struct Case {
        const char* Name;
        void (*Change)(TRawPack&);
        std::string Expected;
    };
    const Case Cases[] = {
        {"valid", [](TRawPack&) {}, ""},
        {"version 2", [](TRawPack& P) { P.Version = 2; }, SVersion},
        {"version 4", [](TRawPack& P) { P.Version = 4; }, SVersion},
        {"digest length 15",
         [](TRawPack& P) {
             P.DigestLength = 15;
             // A 15-byte digest field is not resealed, so the pack must be rejected as damaged
             // rather than checked against a fresh digest.
             P.Seal = false;
         },
         SDamaged},
        {"unsealed", [](TRawPack& P) { P.Seal = false; }, SDamaged},
        {"empty root with a folder", [](TRawPack& P) { P.Files.clear(); }, SEmpty},
        {"empty root and no folder",
         [](TRawPack& P) {
             P.Files.clear();
             P.Folders.clear();
         },
         SEmpty},
        {"empty folder", [](TRawPack& P) { P.Folders[0].Files.clear(); }, SEmpty},
        {"no folder", [](TRawPack& P) { P.Folders.clear(); }, ""},
        {"zero size anywhere",
         [](TRawPack& P) {
             P.Files[0].Size = 0;
             // An entry of size 0 loads even with the offset -77, and B is then laid out at the
             // data start.
             P.Files[0].Offset = -77;
         },
         ""},
        {"negative size",
         [](TRawPack& P) {
             P.Files[0].Size = -5;
             // A negative size loads as well, even with an offset far beyond the file.
             P.Files[0].Offset = 1LL << 60;
         },
         ""},
    };
    for (const Case& C : Cases) {
        TRawPack Pack;
        Pack.Files = {{1, "A.txt", 0, 3}};
        Pack.Folders = {{"F", {{2, "B.txt", 0, 2}}}};
        Pack.Data = BytesOf("aaabb");
        C.Change(Pack);
        LayOut(Pack);
        EXPECT_EQ(LoadBytes(Pack.Build()), C.Expected) << C.Name;
    }
    // The reader still holds the last case's pack, where A.txt has size -5 and so cannot be found.
    EXPECT_EQ(Extracted(Reader, "A.txt"), "<none>"); // the last case: a negative size is absent
}

TEST_F(PackReader, AnEntryOutsideTheDataAreaIsDamagedEvenWithAValidDigest) {
    using TOffset = std::int64_t (*)(std::int64_t DataStart);
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* Name;
        TOffset Offset;
        std::int64_t Size;
    };
    const Case Cases[] = {
        {"one byte past the end", [](std::int64_t S) { return S; }, 5},
        {"starts at the end", [](std::int64_t S) { return S + 4; }, 1},
        {"starts past the end", [](std::int64_t S) { return S + 1000; }, 1},
        {"starts in the tables", [](std::int64_t S) { return S - 3; }, 2},
        {"starts in the header", [](std::int64_t) { return std::int64_t{0}; }, 4},
        {"negative offset", [](std::int64_t) { return -(std::int64_t{1} << 40); }, 4},
        {"offset plus size overflows", [](std::int64_t S) { return S + 2; }, Max},
        {"huge offset", [](std::int64_t) { return Max; }, 1},
    };
    for (const Case& C : Cases) {
        TRawPack Pack;
        // The data area is four bytes, and A covers all of it, so only B's offset and size vary.
        Pack.Files = {{7, "A.txt", 0, 4}, {9, "B.txt", 0, C.Size}};
        Pack.Data = BytesOf("abcd");
        const auto Start = static_cast<std::int64_t>(Pack.DataStart());
        Pack.Files[0].Offset = Start;
        Pack.Files[1].Offset = C.Offset(Start);
        EXPECT_EQ(LoadBytes(Pack.Build()), SDamaged) << C.Name;
    }
}

TEST_F(PackReader, OverlappingFilesAreDescrambledByEveryKeyCoveringThemWithinTheDataArea) {
    TRawPack Pack;
    Pack.PackKey = 0x01;
    Pack.Data = BytesOf("abcdefgh");
    Pack.Files = {{0x10, "A.txt", 0, 4}, {0x20, "B.txt", 0, 2}}; // B lies inside A
    const auto DataStart = static_cast<std::int64_t>(Pack.DataStart());
    Pack.Files[0].Offset = DataStart;
    Pack.Files[1].Offset = DataStart + 2;
    ASSERT_EQ(LoadBytes(Pack.Build()), "");
    // A lies under its own key 0x10 and the pack key 0x01, giving 0x11. Bytes c and d also lie
    // under B's key 0x20, giving 0x31.
    const std::string Expected = {'a' ^ 0x11, 'b' ^ 0x11, 'c' ^ 0x31, 'd' ^ 0x31};
    EXPECT_EQ(Extracted(Reader, "A.txt"), Expected);
    // B reads the same descrambled bytes as A's last two.
    EXPECT_EQ(Extracted(Reader, "B.txt"), Expected.substr(2));

    // Each entry still ends inside the eight data bytes, but 4 + 5 = 9 exceeds them; with size 2,
    // 4 + 2 = 6 loaded.
    Pack.Files[1].Size = 5; // together larger than the data area
    EXPECT_EQ(LoadBytes(Pack.Build()), SDamaged);
}

TEST_F(PackReader, APackCutShortInsideTheTablesIsAReadError) {
    TPackToolDoPackSteamMgr Writer;
    Writer.AddFile("GameImage.ini", BytesOf("0123456789"));
    Writer.AddFolderFile("Folder", "File.png", BytesOf("abc"));
    const TBytes Pack = Writer.SavePackToBytes();
    PutFileBytes(PackFile, Pack);
    Reader.LoadPack(PackFile);
    // DataStart comes from loading the intact pack first.
    const std::size_t DataStart = Reader.DataStart();
    for (std::size_t Length : {std::size_t{0}, std::size_t{3}, std::size_t{12}, std::size_t{20},
                               std::size_t{31}, std::size_t{40}, DataStart - 1}) {
        PutFileBytes(PackFile, TBytes(Pack.begin(), Pack.begin() + static_cast<std::ptrdiff_t>(Length)));
        // A cut anywhere before the data area, down to an empty file, throws EReadError rather
        // than a message check.
        EXPECT_THROW(Reader.LoadPack(PackFile), EReadError) << Length;
    }
    // Cut inside the data area: the tables point past the end.
    EXPECT_EQ(LoadBytes(TBytes(Pack.begin(), Pack.end() - 1)), SDamaged);
}

TEST_F(PackReader, AMissingFileRaisesTheOpenError) {
    // A missing file and a folder given as the pack path both throw EFOpenError.
    EXPECT_THROW(Reader.LoadPack(Dir.File("nothing.dat")), EFOpenError);
    EXPECT_THROW(Reader.LoadPack(Dir.Path().string()), EFOpenError); // a folder
}

TEST(PackWriter, RefusesWhatNoReaderAccepts) {
    TPackToolDoPackSteamMgr Empty;
    // An empty writer and one with only folder files both throw invalid_argument at
    // SavePackToBytes. This matches the reader, which refuses an empty root table.
    EXPECT_THROW(Empty.SavePackToBytes(), std::invalid_argument);
    TPackToolDoPackSteamMgr FolderOnly;
    FolderOnly.AddFolderFile("F", "A", BytesOf("a"));
    EXPECT_THROW(FolderOnly.SavePackToBytes(), std::invalid_argument);
    TPackToolDoPackSteamMgr Writer;
    // A name with no GBK form, or one 70000 characters long, is refused by AddFile itself.
    EXPECT_THROW(Writer.AddFile("\xF0\x9F\x98\x80", BytesOf("a")), std::invalid_argument); // no GBK form
    EXPECT_THROW(Writer.AddFile(std::string(70000, 'n'), BytesOf("a")), std::invalid_argument);
}

} // namespace
