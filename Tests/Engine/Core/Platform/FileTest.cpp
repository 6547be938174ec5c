/*
 * Runs the file helper, file manager and disk space calls against real files in a temporary
 * folder, and checks both the return values and what is left on disk. Text cases save a string,
 * look at the raw bytes or size, then load it again, which covers encoding on the way out and
 * detection on the way in. Failure cases check that outputs or existing files survive. Strings
 * hold UTF-8, so a character count and a byte count can differ. Within a test the steps often
 * build on files left by earlier ones, so their order matters.
 */
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include "PlatformTestHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sys/mman.h>

TEST(FileHelper, StringRoundTripCreatesFolderAndLeavesNoTemporaryFile)
{
	FScopedTempSavedDir Temp;
	// Nothing here creates Deep/Folder beforehand, so the save itself has to.
	const FString File = Temp.Path(TEXT("Deep/Folder/Text.txt"));
	const FString Text(TEXT("Caf\xC3\xA9 line one\nline two\n"));

	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *File));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
	EXPECT_TRUE(Loaded.Equals(Text, ESearchCase::CaseSensitive));
	// Every byte is written, not one per character.
	EXPECT_EQ(IFileManager::Get().FileSize(*File), Text.NumBytes());
	// The accented letter is one character but two bytes, C3 A9; everything else in the text is
	// one byte.
	EXPECT_EQ(Text.NumBytes(), Text.Len() + 1);

	// Overwrite: the old content is replaced whole and no temporary file is left beside it.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("short")), *File));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
	EXPECT_EQ(Loaded, TEXT("short"));
	TArray<FString> Entries;
	// Asks for files and folders alike, so any leftover beside the saved file would raise the
	// count above 1.
	IFileManager::Get().FindFiles(Entries, *Temp.Path(TEXT("Deep/Folder/*")), true, true);
	ASSERT_EQ(Entries.Num(), 1);
	EXPECT_EQ(Entries[0], TEXT("Text.txt"));
}

TEST(FileHelper, EncodingsAreDecodedOnLoad)
{
	FScopedTempSavedDir Temp;
	const FString Text(TEXT("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"));
	struct FCase
	{
		FFileHelper::EEncodingOptions Encoding;
		int32 ExpectedFirstByte;
	};
	// The first byte shows which mark was written. AutoDetect writes none here, so C3 is already
	// the first letter of the text; EF starts the UTF-8 mark and FF the little-endian UTF-16 mark.
	const FCase Cases[] = {
		{ FFileHelper::EEncodingOptions::AutoDetect, 0xC3 },
		{ FFileHelper::EEncodingOptions::ForceUTF8, 0xEF },
		{ FFileHelper::EEncodingOptions::ForceUnicode, 0xFF },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Encoding));
		const FString File = Temp.Path(TEXT("Encoded.txt"));
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *File, Case.Encoding));
		TArray<uint8> Bytes;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *File));
		ASSERT_GT(Bytes.Num(), 0);
		EXPECT_EQ(Bytes[0], Case.ExpectedFirstByte);
		FString Loaded;
		// No encoding is passed on load, so it has to be worked out from the bytes alone.
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
		EXPECT_TRUE(Loaded.Equals(Text, ESearchCase::CaseSensitive));
	}

	// UTF-16 big endian with its mark, and bytes that are not UTF-8 (read as Latin-1).
	const uint8 BigEndian[] = { 0xFE, 0xFF, 0x00, 'H', 0x00, 0xE9 };
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(BigEndian, *Temp.Path(TEXT("Be.txt"))));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Temp.Path(TEXT("Be.txt"))));
	EXPECT_TRUE(Loaded.Equals(TEXT("H\xC3\xA9"), ESearchCase::CaseSensitive));
	// E9 would open a three-byte UTF-8 sequence, but 'b' cannot continue one. The buffer is
	// therefore read as Latin-1, and E9 becomes the two bytes C3 A9.
	const uint8 Latin1[] = { 'a', 0xE9, 'b' };
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Latin1, *Temp.Path(TEXT("Latin1.txt"))));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Temp.Path(TEXT("Latin1.txt"))));
	// The literal is split because b is a hex digit: joined up, it would be read as part of the
	// \xA9 escape.
	EXPECT_TRUE(Loaded.Equals(TEXT("a\xC3\xA9") TEXT("b"), ESearchCase::CaseSensitive));
}

TEST(FileHelper, LinesBytesAndAppend)
{
	FScopedTempSavedDir Temp;
	const FString LinesFile = Temp.Path(TEXT("Lines.txt"));
	const TArray<FString> Lines = { TEXT("first"), TEXT(""), TEXT("third") };
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile(Lines, *LinesFile));
	// Appending starts a new line only because the array save ended "third" with a line break. The
	// added text also covers a CR LF break and a last line with no break after it.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("fourth\r\nfifth")), *LinesFile, FFileHelper::EEncodingOptions::AutoDetect, nullptr, FILEWRITE_Append));
	// The old entry must be gone after the load, which replaces the array instead of adding to it.
	TArray<FString> Loaded = { TEXT("stale") };
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Loaded, *LinesFile));
	const TArray<FString> Expected = { TEXT("first"), TEXT(""), TEXT("third"), TEXT("fourth"), TEXT("fifth") };
	EXPECT_EQ(Loaded, Expected);

	const FString BytesFile = Temp.Path(TEXT("Bytes.bin"));
	TArray<uint8> Bytes;
	// 300 entries pass through all 256 byte values, zero included, and then wrap: index 299 is
	// stored as 43.
	for (int32 Index = 0; Index < 300; ++Index)
	{
		Bytes.Add(uint8(Index));
	}
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *BytesFile));
	TArray<uint8> LoadedBytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(LoadedBytes, *BytesFile));
	EXPECT_EQ(LoadedBytes, Bytes);

	EXPECT_FALSE(FFileHelper::SaveArrayToFile(Bytes, *BytesFile, nullptr, FILEWRITE_NoReplaceExisting));
	// The target is an existing folder, which cannot be written as a file.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("x")), *Temp.Dir));
}

TEST(FileHelper, MissingFilesFailAndKeepTheOutput)
{
	FScopedTempSavedDir Temp;
	const FString Missing = Temp.Path(TEXT("NotThere.txt"));
	// The outputs start out filled so that a failed load which cleared them would show up.
	FString Text(TEXT("kept"));
	TArray<uint8> Bytes = { 1, 2 };
	TArray<FString> Lines = { TEXT("kept") };
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Missing));
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Missing));
	EXPECT_FALSE(FFileHelper::LoadFileToStringArray(Lines, *Missing));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Temp.Dir));
	EXPECT_EQ(Text, TEXT("kept"));
	EXPECT_EQ(Bytes.Num(), 2);
	EXPECT_EQ(Lines.Num(), 1);
	EXPECT_EQ(IFileManager::Get().FileSize(*Missing), -1);
	EXPECT_EQ(IFileManager::Get().GetTimeStamp(*Missing), FDateTime::MinValue());
}

TEST(FileManager, FindMoveCopyDelete)
{
	FScopedTempSavedDir Temp;
	IFileManager& Files = IFileManager::Get();
	for (const TCHAR* Name : { TEXT("b.sav"), TEXT("a.sav"), TEXT("c.txt"), TEXT("Sub/d.sav"), TEXT("Sub/Inner/e.SAV") })
	{
		// Each file holds its own name as content, so it can still be recognised after a move.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Name), *Temp.Path(Name)));
	}

	TArray<FString> Found;
	Files.FindFiles(Found, *Temp.Dir, TEXT("sav"));
	// Names come back sorted, though b.sav was made first, and the files under Sub are not
	// searched.
	EXPECT_EQ(Found, (TArray<FString>{ TEXT("a.sav"), TEXT("b.sav") }));
	Found.Reset();
	// The extension may be given with or without its dot.
	Files.FindFiles(Found, *Temp.Dir, TEXT(".txt"));
	EXPECT_EQ(Found, TArray<FString>{ TEXT("c.txt") });
	Found.Reset();
	Files.FindFiles(Found, *Temp.Path(TEXT("*")), false, true);
	EXPECT_EQ(Found, TArray<FString>{ TEXT("Sub") });
	Found.Reset();
	Files.FindFiles(Found, *Temp.Path(TEXT("?.sav")), true, false);
	EXPECT_EQ(Found.Num(), 2);

	TArray<FString> Recursive = { TEXT("cleared") };
	Files.FindFilesRecursive(Recursive, *Temp.Dir, TEXT("*.sav"), true, false);
	FString Root = Temp.Dir;
	// Drops any trailing slash, so that adding "/Sub" below does not double it.
	FPaths::NormalizeDirectoryName(Root);
	// The extension matches whatever its case, so e.SAV is found. The sort does heed case:
	// capitals come before small letters, which puts Sub ahead of a.sav and Inner ahead of d.sav.
	EXPECT_EQ(Recursive, (TArray<FString>{ Root + TEXT("/Sub/Inner/e.SAV"), Root + TEXT("/Sub/d.sav"), Root + TEXT("/a.sav"), Root + TEXT("/b.sav") }));

	int32 Visited = 0;
	int32 VisitedFolders = 0;
	EXPECT_TRUE(Files.IterateDirectory(*Temp.Dir, [&](const TCHAR* Path, bool bIsDirectory)
		{
			EXPECT_TRUE(FPaths::IsUnderDirectory(Path, Temp.Dir));
			++Visited;
			VisitedFolders += bIsDirectory ? 1 : 0;
			return true;
		}));
	// Three files and the folder Sub. Its contents are not visited, as the walk covers one level.
	EXPECT_EQ(Visited, 4);
	EXPECT_EQ(VisitedFolders, 1);
	// A visitor that returns false ends the walk and makes the call itself return false.
	EXPECT_FALSE(Files.IterateDirectory(*Temp.Dir, [](const TCHAR*, bool) { return false; }));

	// The destination comes first and the source second, in Copy and in Move. The folder Copies
	// does not exist yet and is made on the way.
	EXPECT_EQ(Files.Copy(*Temp.Path(TEXT("Copies/a.sav")), *Temp.Path(TEXT("a.sav"))), uint32(COPY_OK));
	EXPECT_EQ(Files.Copy(*Temp.Path(TEXT("Copies/a.sav")), *Temp.Path(TEXT("b.sav")), false), uint32(COPY_Fail));
	EXPECT_EQ(Files.Copy(*Temp.Path(TEXT("x")), *Temp.Path(TEXT("missing"))), uint32(COPY_Fail));
	EXPECT_TRUE(Files.Move(*Temp.Path(TEXT("Moved/b.sav")), *Temp.Path(TEXT("b.sav"))));
	EXPECT_FALSE(Files.FileExists(*Temp.Path(TEXT("b.sav"))));
	// With replacing turned off an existing destination blocks the move, and the source must stay
	// where it was, as the load below confirms.
	EXPECT_FALSE(Files.Move(*Temp.Path(TEXT("Copies/a.sav")), *Temp.Path(TEXT("Moved/b.sav")), false));
	FString Content;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Content, *Temp.Path(TEXT("Moved/b.sav"))));
	EXPECT_EQ(Content, TEXT("b.sav"));

	EXPECT_TRUE(Files.Delete(*Temp.Path(TEXT("a.sav"))));
	// Deleting a file that is already gone counts as success, unless the next argument demands
	// that it exists.
	EXPECT_TRUE(Files.Delete(*Temp.Path(TEXT("a.sav"))));
	EXPECT_FALSE(Files.Delete(*Temp.Path(TEXT("a.sav")), true));
	EXPECT_FALSE(Files.Delete(*Temp.Path(TEXT("Sub")), false, false, true));

	EXPECT_TRUE(Files.MakeDirectory(*Temp.Path(TEXT("Made/Tree/Deep")), true));
	EXPECT_FALSE(Files.MakeDirectory(*Temp.Path(TEXT("NoParent/Child"))));
	// Sub still has files in it, so it can only go with the tree flag, the third argument on the
	// next line.
	EXPECT_FALSE(Files.DeleteDirectory(*Temp.Path(TEXT("Sub"))));
	EXPECT_TRUE(Files.DeleteDirectory(*Temp.Path(TEXT("Sub")), true, true));
	EXPECT_FALSE(Files.DirectoryExists(*Temp.Path(TEXT("Sub"))));
	EXPECT_FALSE(Files.DeleteDirectory(*Temp.Path(TEXT("Sub")), true));
	EXPECT_FALSE(Files.DeleteDirectory(TEXT("/"), true, true));

	const FDateTime Stamp = Files.GetTimeStamp(*Temp.Path(TEXT("c.txt")));
	// File times are in UTC, hence UtcNow. The absolute difference also allows for a stamp
	// slightly ahead of the clock.
	EXPECT_LT((FDateTime::UtcNow() - Stamp).GetDuration(), FTimespan::FromMinutes(5));
}

TEST(PlatformMisc, DiskFreeSpaceOverride)
{
	FScopedTempSavedDir Temp;
	uint64 Total = 0;
	uint64 Free = 0;
	ASSERT_TRUE(FPlatformMisc::GetDiskTotalAndFreeSpace(Temp.Dir, Total, Free));
	EXPECT_GT(Total, 0u);
	EXPECT_LE(Free, Total);

	// A folder that does not exist yet reports the disk it would be created on.
	ASSERT_TRUE(FPlatformMisc::GetDiskTotalAndFreeSpace(Temp.Path(TEXT("Not/Yet/Made")), Total, Free));

	FPlatformMisc::SetDiskFreeSpaceOverride(TOptional<uint64>(1024));
	ASSERT_TRUE(FPlatformMisc::GetDiskTotalAndFreeSpace(Temp.Dir, Total, Free));
	EXPECT_EQ(Free, 1024u);
	// An empty optional brings the real figure back, whereas the zero set further down is a value
	// of its own and means a full disk.
	FPlatformMisc::SetDiskFreeSpaceOverride(TOptional<uint64>());
	ASSERT_TRUE(FPlatformMisc::GetDiskTotalAndFreeSpace(Temp.Dir, Total, Free));
	EXPECT_NE(Free, 1024u);
	FPlatformMisc::SetDiskFreeSpaceOverride(uint64(0));
	ASSERT_TRUE(FPlatformMisc::GetDiskTotalAndFreeSpace(Temp.Dir, Total, Free));
	EXPECT_EQ(Free, 0u);
	// The override belongs to the whole process, so it has to be removed or later tests would see
	// a full disk.
	FPlatformMisc::ClearDiskFreeSpaceOverride();
}

// Latin-1 text that would decode past the largest string is refused, not mis-sized.
TEST(FileHelper, TextTooLargeForAStringIsRefused)
{
	// Two bytes short of the limit: the two-byte characters at the start push it over.
	const size_t Size = size_t(INT_MAX) - 2;
	// Untouched pages read as zeros without using memory.
	void* Mapping = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
	ASSERT_NE(Mapping, MAP_FAILED);
	uint8* Bytes = static_cast<uint8*>(Mapping);
	// E9 followed by E9 is not valid UTF-8, which forces the Latin-1 path. Each of the 16 bytes
	// grows to two, so the result would need INT_MAX - 2 + 16 bytes, 14 more than an int can
	// count.
	std::memset(Bytes, 0xE9, 16);
	FString Text(TEXT("previous"));
	FFileHelper::BufferToString(Text, Bytes, int32(Size));
	// Refused text leaves the string empty; the earlier content is not kept, unlike after a failed
	// file load.
	EXPECT_TRUE(Text.IsEmpty());

	// A smaller buffer of the same bytes still decodes.
	FFileHelper::BufferToString(Text, Bytes, 16);
	EXPECT_EQ(Text.Len(), 16);
	EXPECT_EQ(Text.NumBytes(), 32);
	munmap(Mapping, Size);
}

TEST(FileHelper, BitmapsAreThirtyTwoBitsBottomUpWithTheirHeaders)
{
	FScopedTempSavedDir Temp;
	const FString File = Temp.Path(TEXT("Graphs/Two.bmp"));
	// Two lines of three: the first line is the top of the image.
	const FColor Pixels[] = {FColor(1, 2, 3, 4), FColor(5, 6, 7, 8), FColor(9, 10, 11, 12), FColor(13, 14, 15, 16), FColor(17, 18, 19, 20),
		FColor(21, 22, 23, 24)};
	ASSERT_TRUE(FFileHelper::CreateBitmap(*File, 3, 2, Pixels));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *File));
	// 54 is a 14-byte file header plus a 40-byte info header, and six pixels of four bytes add 24,
	// giving 78.
	ASSERT_EQ(Bytes.Num(), 54 + 3 * 2 * 4);
	// Builds the number byte by byte, lowest first, so the check works at unaligned offsets and on
	// any host byte order. The casts come before the shifts to keep the top byte out of a sign
	// bit.
	auto U32 = [&Bytes](int32 At) { return uint32(Bytes[At]) | uint32(Bytes[At + 1]) << 8 | uint32(Bytes[At + 2]) << 16 | uint32(Bytes[At + 3]) << 24; };
	auto U16 = [&Bytes](int32 At) { return uint32(Bytes[At]) | uint32(Bytes[At + 1]) << 8; };
	EXPECT_EQ(Bytes[0], 'B');
	EXPECT_EQ(Bytes[1], 'M');
	EXPECT_EQ(U32(2), 78u) << "file size";
	EXPECT_EQ(U32(10), 54u) << "pixel offset";
	EXPECT_EQ(U32(14), 40u) << "info header size";
	EXPECT_EQ(U32(18), 3u);
	// A positive height is what tells a reader that the rows run from bottom to top.
	EXPECT_EQ(U32(22), 2u);
	EXPECT_EQ(U16(26), 1u) << "planes";
	EXPECT_EQ(U16(28), 32u) << "bits per pixel";
	EXPECT_EQ(U32(30), 0u) << "uncompressed";
	EXPECT_EQ(U32(34), 24u) << "pixel bytes";
	// The bottom line (the second given) comes first, each pixel blue, green, red, alpha.
	const uint8 Expected[] = {15, 14, 13, 16, 19, 18, 17, 20, 23, 22, 21, 24, 3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12};
	// The first pixel stored is FColor(13, 14, 15, 16), written as 15, 14, 13, 16. Rows need no
	// padding, since four bytes per pixel already fill whole 32-bit units.
	for (int32 Index = 0; Index < 24; ++Index)
	{
		EXPECT_EQ(Bytes[54 + Index], Expected[Index]) << Index;
	}

	for (const FIntPoint Size : {FIntPoint(0, 2), FIntPoint(3, -1)})
	{
		EXPECT_FALSE(FFileHelper::CreateBitmap(*Temp.Path(TEXT("Bad.bmp")), Size.X, Size.Y, Pixels));
	}
	EXPECT_FALSE(FFileHelper::CreateBitmap(*Temp.Path(TEXT("Bad.bmp")), 3, 2, nullptr));
	// Bad sizes and missing pixels must be refused before anything is written, so not even an
	// empty file may appear.
	EXPECT_FALSE(FPaths::FileExists(Temp.Path(TEXT("Bad.bmp"))));
}
