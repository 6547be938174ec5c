#pragma once

// FArchive: the one interface every save, load and byte stream goes through. The same operator<<
// writes when the archive is saving and reads when it is loading, so a type describes its bytes once.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Misc/Optional.h"
#include "Templates/Pair.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <bit>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "archives copy little-endian values straight from memory");

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogSerialization, Log, All);

class CORE_API FArchive
{
public:
	FArchive() = default;
	virtual ~FArchive() = default;
	FArchive(const FArchive&) = default;
	FArchive& operator=(const FArchive&) = default;

	/** Moves Num bytes between Data and the stream: into it when saving, out of it when loading. */
	virtual void Serialize(void* Data, int64 Num);

	/**
	 * Serialize for the small values operator<< moves: a memory archive that lent its bytes takes
	 * them inline, without the virtual call, a writer copying them straight into its array's room
	 * (a value of known size is then a plain store); any other archive (or a move that does not
	 * fit) goes through Serialize as before.
	 */
	FORCEINLINE void SerializeInline(void* Data, int64 Num)
	{
		if (!ArIsError)
		{
			if (TArray<uint8>* Target = InlineMemory.AppendTo; Target && Num <= Target->GetSlack())
			{
				Target->AppendWithinSlack(static_cast<const uint8*>(Data), static_cast<int32>(Num));
				return;
			}
			if (int64* ReadOffset = InlineMemory.ReadOffset; ReadOffset && Num <= InlineMemory.ReadSize - *ReadOffset)
			{
				std::memcpy(Data, InlineMemory.ReadData + *ReadOffset, static_cast<size_t>(Num));
				*ReadOffset += Num;
				return;
			}
		}
		Serialize(Data, Num);
	}

	/** Loading from memory: the next Num bytes where they lie, stepped over; null (nothing read) otherwise. */
	FORCEINLINE const uint8* ReadInPlace(int64 Num)
	{
		int64* ReadOffset = InlineMemory.ReadOffset;
		if (ArIsError || !ReadOffset || Num < 0 || Num > InlineMemory.ReadSize - *ReadOffset)
		{
			return nullptr;
		}
		const uint8* Bytes = InlineMemory.ReadData + *ReadOffset;
		*ReadOffset += Num;
		return Bytes;
	}

	/** Tell, without the virtual call where a memory archive lent its bytes. */
	FORCEINLINE int64 InlineTell()
	{
		if (InlineMemory.ReadOffset)
		{
			return *InlineMemory.ReadOffset;
		}
		if (InlineMemory.AppendTo)
		{
			return InlineMemory.AppendTo->Num();
		}
		return Tell();
	}

	/** Position in the stream, or INDEX_NONE when the archive has none. */
	virtual int64 Tell();

	/** Size of the stream in bytes, or INDEX_NONE when unknown. */
	virtual int64 TotalSize();

	virtual void Seek(int64 InPos);
	virtual bool AtEnd();
	virtual void Flush();

	/** Finishes the stream; false when anything went wrong on the way. */
	virtual bool Close();

	virtual FString GetArchiveName() const;

	/** Values are stored little-endian, the byte order of every platform we ship on. */
	void ByteOrderSerialize(void* Data, int64 Num) { SerializeInline(Data, Num); }

	bool IsLoading() const { return ArIsLoading; }
	bool IsSaving() const { return ArIsSaving; }
	bool IsSaveGame() const { return ArIsSaveGame; }
	bool IsPersistent() const { return ArIsPersistent; }
	bool IsError() const { return ArIsError; }
	bool GetError() const { return ArIsError; }
	bool IsCriticalError() const { return ArIsCriticalError; }

	void SetIsLoading(bool bInIsLoading) { ArIsLoading = bInIsLoading; }
	void SetIsSaving(bool bInIsSaving) { ArIsSaving = bInIsSaving; }
	void SetIsSaveGame(bool bInIsSaveGame) { ArIsSaveGame = bInIsSaveGame; }
	void SetIsPersistent(bool bInIsPersistent) { ArIsPersistent = bInIsPersistent; }
	void SetError() { ArIsError = true; }
	void SetCriticalError()
	{
		ArIsError = true;
		ArIsCriticalError = true;
	}
	void ClearError()
	{
		ArIsError = false;
		ArIsCriticalError = false;
	}

	/**
	 * Vets an element count just read from the stream before anything is allocated for it. A negative
	 * count, one whose elements could not fit in the bytes left, or one needing more than
	 * ArMaxSerializeSize bytes of memory sets the error flag, logs why and returns false.
	 */
	bool IsLoadCountSafe(int64 Count, int64 MinSerializedBytesPerElement, int64 MemoryBytesPerElement, const TCHAR* What);

	bool ArIsLoading = false;
	bool ArIsSaving = false;
	bool ArIsSaveGame = false;
	bool ArIsPersistent = false;
	bool ArIsError = false;
	bool ArIsCriticalError = false;

	/** Largest allocation a single loaded count may ask for; 0 lifts the limit. */
	int64 ArMaxSerializeSize = int64(512) * 1024 * 1024;

protected:
	// What a memory archive lends for SerializeInline: the byte array a writer appends to while it
	// sits at its end, or the bytes and offset a reader reads. Never copied with the archive: a
	// proxy built from a memory archive goes through its virtual Serialize.
	struct FInlineMemory
	{
		FInlineMemory() = default;
		FInlineMemory(const FInlineMemory&) {}
		FInlineMemory& operator=(const FInlineMemory&) { return *this; }

		TArray<uint8>* AppendTo = nullptr;
		const uint8* ReadData = nullptr;
		int64 ReadSize = 0;
		int64* ReadOffset = nullptr;
	};
	FInlineMemory InlineMemory;
};

// Plain numbers go through as their bytes.
template<typename T>
	requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
FORCEINLINE FArchive& operator<<(FArchive& Ar, T& Value)
{
	Ar.SerializeInline(&Value, sizeof(T));
	return Ar;
}

/** Written as a 4-byte 0 or 1; any other value in a stream marks the archive as failed. */
CORE_API FArchive& operator<<(FArchive& Ar, bool& Value);

/** Empty: count 0. Pure 7-bit text: count of bytes plus terminator. Otherwise: negated UTF-16 unit count. */
CORE_API FArchive& operator<<(FArchive& Ar, FString& Value);

/** Names travel as their text, so they survive a new run with a different name table. */
CORE_API FArchive& operator<<(FArchive& Ar, FName& Value);

/**
 * uint32 flags, an int8 storage kind, then for a localised text (kind 0) its namespace, key and
 * source string, so it is translated afresh on load; for any other text (kind -1) the string it
 * shows. Texts built by formatting come back as that string.
 */
CORE_API FArchive& operator<<(FArchive& Ar, FText& Value);

template<typename E>
	requires std::is_enum_v<E>
FORCEINLINE FArchive& operator<<(FArchive& Ar, E& Value)
{
	using UnderlyingType = std::underlying_type_t<E>;
	if constexpr (std::is_same_v<UnderlyingType, bool>)
	{
		bool Raw = static_cast<bool>(Value);
		Ar << Raw;
		Value = static_cast<E>(Raw);
	}
	else
	{
		UnderlyingType Raw = static_cast<UnderlyingType>(Value);
		Ar << Raw;
		Value = static_cast<E>(Raw);
	}
	return Ar;
}

template<typename E>
FArchive& operator<<(FArchive& Ar, TEnumAsByte<E>& Value)
{
	uint8 Raw = Value.GetIntValue();
	Ar << Raw;
	Value = TEnumAsByte<E>(Raw);
	return Ar;
}

namespace ArchivePrivate
{
template<typename T>
struct TIsContainer : std::false_type
{
};
template<typename T, typename... Rest>
struct TIsContainer<TArray<T, Rest...>> : std::true_type
{
};
template<typename T, typename... Rest>
struct TIsContainer<TSet<T, Rest...>> : std::true_type
{
};
template<typename K, typename V, typename... Rest>
struct TIsContainer<TMap<K, V, Rest...>> : std::true_type
{
};

// Element types whose stream bytes are exactly their memory bytes can be copied as one block.
template<typename T>
inline constexpr bool bCanBulkSerialize =
	(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> || TIsTEnumAsByte<T>::value;

// Fewest bytes one element can take in a stream; bounds loaded counts by the bytes left.
template<typename T>
constexpr int64 MinSerializedSize()
{
	if constexpr (std::is_same_v<T, bool>)
	{
		return 4;
	}
	else if constexpr (bCanBulkSerialize<T>)
	{
		return sizeof(T);
	}
	else if constexpr (std::is_same_v<T, FString> || std::is_same_v<T, FName> || TIsContainer<T>::value)
	{
		return 4;
	}
	else if constexpr (std::is_same_v<T, FText>)
	{
		return 9;
	}
	else
	{
		return 1;
	}
}

// Container iteration may hand out const keys; saving reads them only.
template<typename T>
FORCEINLINE T& AsMutable(const T& Value)
{
	return const_cast<T&>(Value);
}
}

template<typename T, typename... Rest>
FArchive& operator<<(FArchive& Ar, TArray<T, Rest...>& Array)
{
	int32 Count = Array.Num();
	Ar << Count;
	if (Ar.IsLoading())
	{
		Array.Empty();
		if (!Ar.IsLoadCountSafe(Count, ArchivePrivate::MinSerializedSize<T>(), sizeof(T), TEXT("array")))
		{
			return Ar;
		}
		if constexpr (ArchivePrivate::bCanBulkSerialize<T>)
		{
			Array.SetNumUninitialized(Count);
			Ar.Serialize(Array.GetData(), int64(Count) * int64(sizeof(T)));
		}
		else
		{
			Array.SetNum(Count);
			for (T& Element : Array)
			{
				Ar << Element;
				if (Ar.IsError())
				{
					break;
				}
			}
		}
		if (Ar.IsError())
		{
			Array.Empty();
		}
	}
	else if constexpr (ArchivePrivate::bCanBulkSerialize<T>)
	{
		Ar.Serialize(Array.GetData(), int64(Count) * int64(sizeof(T)));
	}
	else
	{
		for (T& Element : Array)
		{
			Ar << Element;
		}
	}
	return Ar;
}

template<typename T, typename... Rest>
FArchive& operator<<(FArchive& Ar, TSet<T, Rest...>& Set)
{
	int32 Count = Set.Num();
	Ar << Count;
	if (Ar.IsLoading())
	{
		Set.Empty();
		if (!Ar.IsLoadCountSafe(Count, ArchivePrivate::MinSerializedSize<T>(), sizeof(T), TEXT("set")))
		{
			return Ar;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			T Element{};
			Ar << Element;
			if (Ar.IsError())
			{
				Set.Empty();
				break;
			}
			Set.Add(MoveTemp(Element));
		}
	}
	else
	{
		for (const T& Element : Set)
		{
			Ar << ArchivePrivate::AsMutable(Element);
		}
	}
	return Ar;
}

template<typename K, typename V, typename... Rest>
FArchive& operator<<(FArchive& Ar, TMap<K, V, Rest...>& Map)
{
	int32 Count = Map.Num();
	Ar << Count;
	if (Ar.IsLoading())
	{
		Map.Empty();
		const int64 MinPairSize = ArchivePrivate::MinSerializedSize<K>() + ArchivePrivate::MinSerializedSize<V>();
		if (!Ar.IsLoadCountSafe(Count, MinPairSize, sizeof(K) + sizeof(V), TEXT("map")))
		{
			return Ar;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			K Key{};
			V Value{};
			Ar << Key;
			Ar << Value;
			if (Ar.IsError())
			{
				Map.Empty();
				break;
			}
			Map.Add(MoveTemp(Key), MoveTemp(Value));
		}
	}
	else
	{
		for (auto& Pair : Map)
		{
			Ar << ArchivePrivate::AsMutable(Pair.Key);
			Ar << ArchivePrivate::AsMutable(Pair.Value);
		}
	}
	return Ar;
}

template<typename K, typename V>
FArchive& operator<<(FArchive& Ar, TPair<K, V>& Pair)
{
	Ar << Pair.Key;
	Ar << Pair.Value;
	return Ar;
}

/** A set flag (as bool), then the value when there is one. */
template<typename T>
FArchive& operator<<(FArchive& Ar, TOptional<T>& Optional)
{
	bool bIsSet = Optional.IsSet();
	Ar << bIsSet;
	if (Ar.IsLoading())
	{
		Optional.Reset();
		if (bIsSet)
		{
			T Value{};
			Ar << Value;
			if (!Ar.IsError())
			{
				Optional.Emplace(MoveTemp(Value));
			}
		}
	}
	else if (bIsSet)
	{
		Ar << Optional.GetValue();
	}
	return Ar;
}
