/*
 * Reads and writes whole files, converts their bytes to and from UTF-8 strings, and builds 32-bit
 * bitmaps. Loads go through ReadWholeFile and, for text, DecodeBuffer, which picks the encoding
 * from the byte order mark or the content. Saves encode in memory and end in WriteFile, which
 * either appends in place or fills a temporary file and renames it over the target. Loads hand
 * over their result only once everything has succeeded.
 */
#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Logging/LogMacros.h"
#include "Math/Color.h"
#include "Misc/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileHelperPrivate
{
	// Reads a whole regular file; false on any error or when it is too large for an int32-sized array.
	bool ReadWholeFile(const TCHAR* Filename, TArray<uint8>& OutBytes, uint32 Flags)
	{
		if (Filename == nullptr || *Filename == 0)
		{
			return false;
		}
		FString Path(Filename);
		FPaths::NormalizeFilename(Path);
		const int Handle = open(*Path, O_RDONLY | O_CLOEXEC);
		if (Handle < 0)
		{
			// A missing file is reported only through the return value; other open errors are
			// logged as well.
			if ((Flags & FILEREAD_Silent) == 0 && errno != ENOENT)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Could not open %s for reading: %s"), *Path, std::strerror(errno));
			}
			return false;
		}
		struct stat Info;
		// Folders, pipes and devices are refused, since the read below trusts st_size as the
		// length. The upper limit is the largest count an int32-sized array can hold.
		if (fstat(Handle, &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_size > INT32_MAX)
		{
			if ((Flags & FILEREAD_Silent) == 0)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Could not read %s: not a regular file of a readable size"), *Path);
			}
			close(Handle);
			return false;
		}
		TArray<uint8> Bytes;
		Bytes.SetNumUninitialized(int32(Info.st_size));
		int64 Done = 0;
		while (Done < Info.st_size)
		{
			// One read may return fewer bytes than asked for, so the loop continues from Done. A
			// signal that interrupts the call before any data arrives is not an error and is
			// retried.
			const ssize_t Read = read(Handle, Bytes.GetData() + Done, size_t(Info.st_size - Done));
			if (Read < 0 && errno == EINTR)
			{
				continue;
			}
			// Zero means the file became shorter after fstat; the size check below then turns that
			// into a failure.
			if (Read <= 0)
			{
				break;
			}
			Done += Read;
		}
		close(Handle);
		if (Done != Info.st_size)
		{
			if ((Flags & FILEREAD_Silent) == 0)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Could not read all of %s"), *Path);
			}
			return false;
		}
		// The caller's array is replaced only here, so a failed read leaves its old content.
		OutBytes = MoveTemp(Bytes);
		return true;
	}

	// Repeats write until all bytes are taken, as a single call may accept only some. With Size 0
	// it succeeds without touching Data, which is why callers without a prefix can pass null.
	bool WriteAll(int Handle, const uint8* Data, int64 Size)
	{
		int64 Done = 0;
		while (Done < Size)
		{
			const ssize_t Written = write(Handle, Data + Done, size_t(Size - Done));
			if (Written < 0 && errno == EINTR)
			{
				continue;
			}
			if (Written <= 0)
			{
				return false;
			}
			Done += Written;
		}
		return true;
	}

	// Makes a finished rename survive a power cut by syncing the folder entry too.
	void SyncFolder(const FString& Folder)
	{
		// An empty folder means the path had none, so the current directory is synced. Failures
		// are ignored: the rename has already happened by then.
		const int Handle = open(Folder.IsEmpty() ? "." : *Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (Handle >= 0)
		{
			fsync(Handle);
			close(Handle);
		}
	}

	// Writes Prefix + Data to Filename (appending or replacing through a temporary file).
	bool WriteFile(const TCHAR* Filename, const uint8* Prefix, int64 PrefixSize, const uint8* Data, int64 Size, IFileManager* FileManager, uint32 WriteFlags)
	{
		// The manager answers the existence and read-only checks and creates the folder; the bytes
		// themselves are written with POSIX calls.
		IFileManager& Manager = FileManager != nullptr ? *FileManager : IFileManager::Get();
		const bool bSilent = (WriteFlags & FILEWRITE_Silent) != 0;
		FString Path(Filename != nullptr ? Filename : TEXT(""));
		FPaths::NormalizeFilename(Path);
		if (Path.IsEmpty() || Path.EndsWith(TEXT("/")) || Manager.DirectoryExists(*Path))
		{
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot write to '%s': not a file name"), *Path);
			}
			return false;
		}
		const bool bExists = Manager.FileExists(*Path);
		// Tested before the append branch, so with both flags set an existing file is left alone.
		// This refusal is not logged, even without the silent flag.
		if (bExists && (WriteFlags & FILEWRITE_NoReplaceExisting) != 0)
		{
			return false;
		}
		// Needs an explicit check because rename depends on the permissions of the folder, not on
		// those of the file it replaces.
		if (bExists && (WriteFlags & FILEWRITE_EvenIfReadOnly) == 0 && Manager.IsReadOnly(*Path))
		{
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot write to %s: the file is read-only"), *Path);
			}
			return false;
		}
		const FString Folder = FPaths::GetPath(Path);
		if (!Folder.IsEmpty() && !Manager.MakeDirectory(*Folder, true))
		{
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot write to %s: the folder cannot be created"), *Path);
			}
			return false;
		}

		// Appending works on the file itself, without a temporary copy, so a failure midway can
		// leave part of the data behind.
		if ((WriteFlags & FILEWRITE_Append) != 0)
		{
			const int Handle = open(*Path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
			if (Handle < 0)
			{
				if (!bSilent)
				{
					UE_LOG(LogPlatform, Warning, TEXT("Cannot append to %s: %s"), *Path, std::strerror(errno));
				}
				return false;
			}
			struct stat Info;
			// The prefix is a byte order mark and belongs only at the very start, so it is written
			// when the file is new or empty. If fstat fails, the file counts as not empty and gets
			// no prefix.
			const bool bEmpty = fstat(Handle, &Info) == 0 && Info.st_size == 0;
			const bool bOk = (!bEmpty || WriteAll(Handle, Prefix, PrefixSize)) && WriteAll(Handle, Data, Size);
			// Kept because close may overwrite errno before the message is logged.
			const int SavedErrno = errno;
			close(Handle);
			if (!bOk && !bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot append to %s: %s"), *Path, std::strerror(SavedErrno));
			}
			return bOk;
		}

		// The temporary file sits beside the target so that the rename stays within one file
		// system. mkostemp overwrites the six X characters in place, hence the writable copy of
		// the name.
		FString TempTemplate = Path + TEXT(".tmp-XXXXXX");
		TArray<TCHAR> TempName = TempTemplate.GetCharArray();
		const int Handle = mkostemp(TempName.GetData(), O_CLOEXEC);
		if (Handle < 0)
		{
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot write %s: %s"), *Path, std::strerror(errno));
			}
			return false;
		}
		const FString TempPath(TempName.GetData());
		// mkostemp creates the file as 0600, which would keep other users from reading the final
		// file.
		fchmod(Handle, 0644);
		// The data must reach the disk before the rename; otherwise a power cut could leave the
		// new name pointing at incomplete content.
		bool bOk = WriteAll(Handle, Prefix, PrefixSize) && WriteAll(Handle, Data, Size) && fsync(Handle) == 0;
		const int SavedErrno = errno;
		// close stands on the left so that it runs even after a failed write. Its own failure
		// counts too, as it can report a late write error.
		bOk = (close(Handle) == 0) && bOk;
		if (!bOk)
		{
			unlink(*TempPath);
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot write %s: %s"), *Path, std::strerror(SavedErrno));
			}
			return false;
		}
		// The rename swaps the file in one step: anyone opening the path gets either the whole old
		// file or the whole new one.
		if (rename(*TempPath, *Path) != 0)
		{
			const int RenameErrno = errno;
			unlink(*TempPath);
			if (!bSilent)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Cannot replace %s: %s"), *Path, std::strerror(RenameErrno));
			}
			return false;
		}
		SyncFolder(Folder);
		return true;
	}

	bool IsValidUtf8(const uint8* Buffer, int32 Size)
	{
		const TCHAR* Cursor = reinterpret_cast<const TCHAR*>(Buffer);
		const TCHAR* End = Cursor + Size;
		while (Cursor < End)
		{
			if (uint8(*Cursor) < 0x80)
			{
				++Cursor;
				continue;
			}
			uint32 Codepoint = 0;
			// DecodeUtf8 also moves Cursor past the sequence, which is what carries the loop
			// forward for non-ASCII text.
			if (!StringConv::DecodeUtf8(Cursor, End, Codepoint))
			{
				return false;
			}
		}
		return true;
	}

	FString DecodeUtf16(const uint8* Buffer, int32 Size, bool bBigEndian)
	{
		TArray<UTF16CHAR> Units;
		// Halving the size drops an odd last byte.
		Units.SetNumUninitialized(Size / 2);
		for (int32 Index = 0; Index < Units.Num(); ++Index)
		{
			const uint8 First = Buffer[Index * 2];
			const uint8 Second = Buffer[Index * 2 + 1];
			// Units are put together by hand, so the result does not depend on the byte order of
			// the machine: 0x41 0x00 gives 0x0041 when little-endian.
			Units[Index] = bBigEndian ? UTF16CHAR((First << 8) | Second) : UTF16CHAR((Second << 8) | First);
		}
		return Utf16ToString(Units.GetData(), Units.Num());
	}

	// At most the UTF-8 length of UTF-16 text (a surrogate pair is counted as 6 bytes, not 4).
	int64 Utf16DecodedSizeBound(const uint8* Buffer, int32 Size, bool bBigEndian)
	{
		// No unit needs more than three bytes, so if even that total fits, the text need not be
		// scanned. Only input near the limit takes the loop, which stops as soon as the total
		// reaches INT_MAX.
		if (int64(Size / 2) * 3 < int64(INT_MAX))
		{
			return int64(Size / 2) * 3;
		}
		int64 Total = 0;
		for (int32 Index = 0; Index + 1 < Size && Total < int64(INT_MAX); Index += 2)
		{
			const uint32 Unit = bBigEndian ? ((uint32(Buffer[Index]) << 8) | Buffer[Index + 1]) : ((uint32(Buffer[Index + 1]) << 8) | Buffer[Index]);
			Total += Unit < 0x80 ? 1 : (Unit < 0x800 ? 2 : 3);
		}
		return Total;
	}

	// The UTF-8 length of Latin-1 text (bytes from 0x80 take two), counted only until it cannot fit.
	int64 Latin1DecodedSize(const uint8* Buffer, int32 Size)
	{
		// Same shortcut with two bytes per character: when the doubled size fits, it is returned
		// as an upper bound instead of the exact length.
		if (int64(Size) * 2 < int64(INT_MAX))
		{
			return int64(Size) * 2;
		}
		int64 Total = Size;
		for (int32 Index = 0; Index < Size && Total < int64(INT_MAX); ++Index)
		{
			// The top bit is 1 from 0x80 up, which adds the second byte.
			Total += Buffer[Index] >> 7;
		}
		return Total;
	}

	// Whether decoded text of this many bytes (and its terminator) fits in an FString.
	bool FitsInString(int64 DecodedSize)
	{
		if (DecodedSize < int64(INT_MAX))
		{
			return true;
		}
		// Logged even for silent loads, as the read flags do not reach this function.
		UE_LOG(LogPlatform, Error, TEXT("Text that decodes to %lld bytes or more is too large for a string; it was not read"), static_cast<long long>(DecodedSize));
		return false;
	}

	// Decodes as BufferToString describes; false (Result empty) when the text would not fit in a string.
	bool DecodeBuffer(FString& Result, const uint8* Buffer, int32 Size)
	{
		Result.Reset();
		// No input is a success with an empty string, so an empty file loads without error.
		if (Buffer == nullptr || Size <= 0)
		{
			return true;
		}
		const bool bUtf16Le = Size >= 2 && Buffer[0] == 0xFF && Buffer[1] == 0xFE;
		const bool bUtf16Be = Size >= 2 && Buffer[0] == 0xFE && Buffer[1] == 0xFF;
		if (bUtf16Le || bUtf16Be)
		{
			if (!FitsInString(Utf16DecodedSizeBound(Buffer + 2, Size - 2, bUtf16Be)))
			{
				return false;
			}
			Result = DecodeUtf16(Buffer + 2, Size - 2, bUtf16Be);
			return true;
		}
		if (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF)
		{
			Buffer += 3;
			Size -= 3;
		}
		// Without a UTF-16 mark the text is taken as UTF-8 only if all of it is valid. A single
		// bad sequence sends the whole buffer, minus any UTF-8 mark, to the Latin-1 path below.
		if (IsValidUtf8(Buffer, Size))
		{
			Result = FString(Size, reinterpret_cast<const TCHAR*>(Buffer));
			return true;
		}
		const int64 Latin1Size = Latin1DecodedSize(Buffer, Size);
		if (!FitsInString(Latin1Size))
		{
			return false;
		}
		FString Latin1;
		Latin1.Reserve(int32(Latin1Size));
		for (int32 Index = 0; Index < Size; ++Index)
		{
			// A Latin-1 byte equals its code point: 0xE9 becomes U+00E9, stored as the two bytes
			// 0xC3 0xA9.
			StringConv::AppendCodepoint(Latin1, Buffer[Index]);
		}
		Result = MoveTemp(Latin1);
		return true;
	}
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	// The success flag is dropped, so text that is too large looks like empty text to the caller;
	// LoadFileToString reports it as a failure.
	FileHelperPrivate::DecodeBuffer(Result, Buffer, Size);
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	return FileHelperPrivate::ReadWholeFile(Filename, Result, Flags);
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags)
{
	TArray<uint8> Bytes;
	if (!FileHelperPrivate::ReadWholeFile(Filename, Bytes, Flags))
	{
		return false;
	}
	// Decoded into a local because DecodeBuffer clears its output first; Result keeps its old text
	// when decoding fails.
	FString Text;
	if (!FileHelperPrivate::DecodeBuffer(Text, Bytes.GetData(), Bytes.Num()))
	{
		return false;
	}
	Result = MoveTemp(Text);
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename, uint32 Flags)
{
	FString Text;
	if (!LoadFileToString(Text, Filename, Flags))
	{
		return false;
	}
	Result.Reset();
	const TCHAR* Cursor = *Text;
	const TCHAR* End = Cursor + Text.NumBytes();
	// A newline ends a line rather than starting another: "a\r\nb\n" gives "a" and "b", a blank
	// line in between is kept as an empty string, and an empty file gives no lines.
	while (Cursor < End)
	{
		const TCHAR* LineEnd = Cursor;
		while (LineEnd < End && *LineEnd != TEXT('\n'))
		{
			++LineEnd;
		}
		const TCHAR* ContentEnd = LineEnd;
		// The length test keeps the look back from reaching before the start of an empty line.
		if (ContentEnd > Cursor && ContentEnd[-1] == TEXT('\r'))
		{
			--ContentEnd;
		}
		Result.Add(FString(int32(ContentEnd - Cursor), Cursor));
		Cursor = LineEnd < End ? LineEnd + 1 : End;
	}
	return true;
}

bool FFileHelper::SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	return FileHelperPrivate::WriteFile(Filename, nullptr, 0, Array.GetData(), Array.Num(), FileManager, WriteFlags);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	static const uint8 Utf8Bom[] = { 0xEF, 0xBB, 0xBF };
	static const uint8 Utf16LeBom[] = { 0xFF, 0xFE };
	switch (EncodingOptions)
	{
		case EEncodingOptions::ForceUTF8:
			return FileHelperPrivate::WriteFile(Filename, Utf8Bom, 3, reinterpret_cast<const uint8*>(*String), String.NumBytes(), FileManager, WriteFlags);
		case EEncodingOptions::ForceUnicode:
		{
			// Low byte first, to match the 0xFF 0xFE mark written in front of it.
			const TArray<UTF16CHAR> Units = StringToUtf16(String);
			TArray<uint8> Bytes;
			Bytes.SetNumUninitialized(Units.Num() * 2);
			for (int32 Index = 0; Index < Units.Num(); ++Index)
			{
				Bytes[Index * 2] = uint8(Units[Index] & 0xFF);
				Bytes[Index * 2 + 1] = uint8(Units[Index] >> 8);
			}
			return FileHelperPrivate::WriteFile(Filename, Utf16LeBom, 2, Bytes.GetData(), Bytes.Num(), FileManager, WriteFlags);
		}
		case EEncodingOptions::ForceAnsi:
		{
			TArray<uint8> Bytes;
			const TCHAR* Cursor = *String;
			const TCHAR* End = Cursor + String.NumBytes();
			while (Cursor < End)
			{
				uint32 Codepoint = 0;
				StringConv::DecodeUtf8(Cursor, End, Codepoint);
				// Works per code point, not per byte, so "é", two bytes in UTF-8, becomes one
				// question mark.
				Bytes.Add(Codepoint < 0x80 ? uint8(Codepoint) : uint8('?'));
			}
			return FileHelperPrivate::WriteFile(Filename, nullptr, 0, Bytes.GetData(), Bytes.Num(), FileManager, WriteFlags);
		}
		// Writes the string's own bytes without a mark. When loaded again, valid UTF-8 is
		// recognised by its content.
		case EEncodingOptions::AutoDetect:
		case EEncodingOptions::ForceUTF8WithoutBOM:
		default:
			return FileHelperPrivate::WriteFile(Filename, nullptr, 0, reinterpret_cast<const uint8*>(*String), String.NumBytes(), FileManager, WriteFlags);
	}
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	FString Combined;
	int32 Length = 0;
	for (const FString& Line : Lines)
	{
		// One extra byte per line for its newline, so that the text is built in a single
		// reservation.
		Length += Line.NumBytes() + 1;
	}
	Combined.Reserve(Length);
	for (const FString& Line : Lines)
	{
		Combined.Append(Line);
		// The last line gets a newline too, which LoadFileToStringArray does not turn into an
		// extra empty line.
		Combined.AppendChar(TEXT('\n'));
	}
	return SaveStringToFile(Combined, Filename, EncodingOptions, FileManager, WriteFlags);
}

bool FFileHelper::CreateBitmap(const TCHAR* Filename, int32 Width, int32 Height, const FColor* Data, IFileManager* FileManager)
{
	constexpr int64 FileHeaderSize = 14;
	constexpr int64 InfoHeaderSize = 40;
	// Computed in 64 bits so that the product cannot wrap. The limit keeps four bytes per pixel
	// plus the 54 header bytes within an int32, which the 32-bit sums below rely on.
	if (!Filename || !Data || Width <= 0 || Height <= 0 || int64(Width) * int64(Height) > (int64(INT32_MAX) - 54) / 4)
	{
		return false;
	}
	const uint32 PixelBytes = uint32(Width) * uint32(Height) * 4u;
	TArray<uint8> Bytes;
	Bytes.Reserve(int32(FileHeaderSize + InfoHeaderSize + PixelBytes));
	// These helpers write the low byte first, as the bitmap format requires, whatever the
	// machine's own order.
	auto Put16 = [&Bytes](uint16 Value) {
		Bytes.Add(uint8(Value & 0xFF));
		Bytes.Add(uint8(Value >> 8));
	};
	auto Put32 = [&Bytes](uint32 Value) {
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			Bytes.Add(uint8((Value >> Shift) & 0xFF));
		}
	};
	// File header: "BM", file size, two reserved words, offset of the pixels.
	Bytes.Add('B');
	Bytes.Add('M');
	Put32(uint32(FileHeaderSize + InfoHeaderSize) + PixelBytes);
	Put16(0);
	Put16(0);
	Put32(uint32(FileHeaderSize + InfoHeaderSize));
	// Info header: size, width, height (positive: rows bottom up), one plane, 32 bits, no compression.
	Put32(uint32(InfoHeaderSize));
	Put32(uint32(Width));
	Put32(uint32(Height));
	Put16(1);
	Put16(32);
	Put32(0);
	Put32(PixelBytes);
	Put32(2835); // 72 dots per inch, in dots per metre
	Put32(2835);
	Put32(0);
	Put32(0);
	// Data holds the top row first while the file wants the bottom row first, so rows are walked
	// backwards. Four-byte pixels make each row a multiple of four bytes, so no padding is needed.
	for (int32 Row = Height - 1; Row >= 0; --Row)
	{
		const FColor* Line = Data + int64(Row) * Width;
		for (int32 Column = 0; Column < Width; ++Column)
		{
			Bytes.Add(Line[Column].B);
			Bytes.Add(Line[Column].G);
			Bytes.Add(Line[Column].R);
			Bytes.Add(Line[Column].A);
		}
	}
	return SaveArrayToFile(Bytes, Filename, FileManager);
}
