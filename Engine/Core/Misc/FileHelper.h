#pragma once

// Whole-file reads and writes: bytes, text and lines. Writes are crash-safe (temporary file, then rename).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Containers/UnrealString.h"

class IFileManager;
struct FColor;

struct CORE_API FFileHelper
{
	enum class EEncodingOptions
	{
		/** UTF-8 without a byte-order mark. */
		AutoDetect,
		/** 7-bit text; other characters become '?'. */
		ForceAnsi,
		/** UTF-16 little endian with a byte-order mark. */
		ForceUnicode,
		/** UTF-8 with a byte-order mark. */
		ForceUTF8,
		ForceUTF8WithoutBOM
	};

	/** Decodes file bytes: UTF-8 (a byte-order mark is dropped), UTF-16 LE/BE with a mark; bytes that are not UTF-8 are read as Latin-1. Result is empty (and an error logged) when the text would not fit in a string. */
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	/** Replaces Result with the file's bytes; false (Result untouched) when it cannot be read. FILEREAD_Silent hides the warning. */
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);

	/** Replaces Result with the file's text; false (Result untouched) when it cannot be read or is too large for a string. */
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags = 0);

	/** Replaces Result with the file's lines ("\n" or "\r\n" endings; a final line break adds no empty line). */
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename, uint32 Flags = 0);

	/**
	 * Writes the bytes, creating the folder when missing. Without FILEWRITE_Append the data goes to a
	 * temporary file beside the target that is then renamed over it, so the target is always either the
	 * old or the new content. FILEWRITE_NoReplaceExisting fails when the file exists.
	 */
	static bool SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);

	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
		IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);

	/** Writes each line followed by "\n". */
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
		IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);

	/**
	 * Writes Width x Height pixels as an uncompressed 32-bit bitmap (blue, green, red, alpha bytes).
	 * Data is row by row, its first row the top line of the image. False when the size is not
	 * positive, Data is null or the file cannot be written.
	 */
	static bool CreateBitmap(const TCHAR* Filename, int32 Width, int32 Height, const FColor* Data, IFileManager* FileManager = nullptr);
};
