// The core value types (math, colours, ids, times, soft paths) as script structs, so they can be
// properties. The header tool does not read Core, so they are described here the same way.

#include "CoreMinimal.h"
#include "Math/Box2D.h"
#include "UObject/GeneratedCodeHelpers.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

// Ends with the signature of Build, so the braces written after each use become the body that
// fills in the struct. Get hands that body to GetNativeStruct together with a Slot of the struct's
// own, and a static registration object passes on the same Get. Use it at global scope: it opens a
// namespace and defines a member of TBaseStructure<TStruct>, a specialization that must already be
// declared with Get. #TStruct keeps the prefix, so FVector is named "FVector".
#define CS_IMPLEMENT_BASE_STRUCTURE(TStruct) \
	namespace CoreNativeStructsPrivate \
	{ \
	struct FNative_##TStruct \
	{ \
		static inline CsGen::FStructSlot Slot; \
		static void Build(UScriptStruct* Struct); \
	}; \
	} \
	UScriptStruct* TBaseStructure<TStruct>::Get() \
	{ \
		return CsGen::GetNativeStruct<TStruct, void>(CoreNativeStructsPrivate::FNative_##TStruct::Slot, #TStruct, "CoreUObject", &CoreNativeStructsPrivate::FNative_##TStruct::Build); \
	} \
	static CsGen::FDeferredStructRegistration CsNativeRegistration_##TStruct(#TStruct, &TBaseStructure<TStruct>::Get); \
	void CoreNativeStructsPrivate::FNative_##TStruct::Build(UScriptStruct* Struct)

namespace CoreNativeStructsPrivate
{
// Shared by every AddProperty call below, so a change here alters the editing, script and save
// behaviour of all these fields at once.
constexpr EPropertyFlags FieldFlags = CPF_Edit | CPF_BlueprintVisible | CPF_SaveGame;

// Reads "(Name=Value,...)" where each name is one of Names and each value goes through Reader.
template<typename ReaderType>
const TCHAR* ImportNamedFields(const TCHAR* Buffer, ReaderType&& Reader, FString& OutError)
{
	auto SkipSpace = [](const TCHAR*& Cursor)
	{
		while (*Cursor == ' ' || *Cursor == '\t')
		{
			++Cursor;
		}
	};
	SkipSpace(Buffer);
	if (*Buffer != '(')
	{
		OutError = TEXT("expected '('");
		return nullptr;
	}
	++Buffer;
	// One round per field. For "(X=1,Y=2)" the first round passes X and the text from "1" to
	// Reader, steps over the comma, and the second does the same for Y. Then ')' ends the loop.
	// "()" succeeds without calling Reader, and a comma before ')' is accepted.
	for (;;)
	{
		SkipSpace(Buffer);
		if (*Buffer == ')')
		{
			return Buffer + 1;
		}
		const TCHAR* NameStart = Buffer;
		while (FChar::IsAlnum(*Buffer) || *Buffer == '_')
		{
			++Buffer;
		}
		// The name is the run of letters, digits and underscores just passed. It is empty when
		// another character stands here, which the test below rejects.
		const FString Name(int32(Buffer - NameStart), NameStart);
		SkipSpace(Buffer);
		if (Name.IsEmpty() || *Buffer != '=')
		{
			OutError = TEXT("expected Name=Value");
			return nullptr;
		}
		// Reader gets the text right after '=', spaces included, and must return the first
		// character it did not use. On failure it returns null and is expected to have filled
		// OutError, since nothing is added here. A repeated name reaches Reader again.
		Buffer = Reader(Name, Buffer + 1, OutError);
		if (!Buffer)
		{
			return nullptr;
		}
		SkipSpace(Buffer);
		if (*Buffer == ',')
		{
			++Buffer;
		}
		else if (*Buffer != ')')
		{
			// Also reached at the end of the text, so "(X=1" fails instead of reading past the
			// terminator.
			OutError = TEXT("expected ',' or ')'");
			return nullptr;
		}
	}
}

// A quoted or bare token, for the string-shaped structs.
const TCHAR* ReadValueToken(const TCHAR* Buffer, int32 PortFlags, FString& OutToken)
{
	while (*Buffer == ' ' || *Buffer == '\t')
	{
		++Buffer;
	}
	if (*Buffer == '"')
	{
		// Quoted text is taken as it stands: spaces, commas and parentheses are kept, and a
		// backslash has no special meaning. A missing closing quote gives null, though OutToken
		// still holds what was read, so callers can show it in their error.
		const TCHAR* Start = ++Buffer;
		while (*Buffer && *Buffer != '"')
		{
			++Buffer;
		}
		OutToken = FString(int32(Buffer - Start), Start);
		return *Buffer == '"' ? Buffer + 1 : nullptr;
	}
	const TCHAR* Start = Buffer;
	// With PPF_Delimited a bare token stops before ',' or ')', leaving that character for the
	// enclosing parser: "abc ,Y=2" gives "abc" and returns the position of the comma. Without the
	// flag the whole rest of the text is the token.
	while (*Buffer && !((PortFlags & PPF_Delimited) && (*Buffer == ',' || *Buffer == ')')))
	{
		++Buffer;
	}
	OutToken = FString(int32(Buffer - Start), Start).TrimStartAndEnd();
	return Buffer;
}
}

CS_IMPLEMENT_BASE_STRUCTURE(FVector)
{
	// The text name and the member pointer are given separately. The compiler checks the pointer
	// but not the string, so keep the two in step when a member is renamed.
	CsGen::AddProperty(Struct, "X", &FVector::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FVector::Y, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Z", &FVector::Z, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FVector2D)
{
	CsGen::AddProperty(Struct, "X", &FVector2D::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FVector2D::Y, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FVector4)
{
	CsGen::AddProperty(Struct, "X", &FVector4::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FVector4::Y, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Z", &FVector4::Z, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "W", &FVector4::W, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FRotator)
{
	CsGen::AddProperty(Struct, "Pitch", &FRotator::Pitch, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Yaw", &FRotator::Yaw, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Roll", &FRotator::Roll, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FQuat)
{
	CsGen::AddProperty(Struct, "X", &FQuat::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FQuat::Y, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Z", &FQuat::Z, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "W", &FQuat::W, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FLinearColor)
{
	CsGen::AddProperty(Struct, "R", &FLinearColor::R, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "G", &FLinearColor::G, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "B", &FLinearColor::B, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "A", &FLinearColor::A, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FColor)
{
	// Registered in B, G, R, A order, unlike FLinearColor above, which goes R, G, B, A.
	CsGen::AddProperty(Struct, "B", &FColor::B, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "G", &FColor::G, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "R", &FColor::R, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "A", &FColor::A, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FIntPoint)
{
	CsGen::AddProperty(Struct, "X", &FIntPoint::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FIntPoint::Y, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FIntVector)
{
	CsGen::AddProperty(Struct, "X", &FIntVector::X, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Y", &FIntVector::Y, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Z", &FIntVector::Z, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FBox)
{
	CsGen::AddProperty(Struct, "Min", &FBox::Min, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Max", &FBox::Max, CoreNativeStructsPrivate::FieldFlags, {});
	// The flag is called IsValid here but bIsValid in FBox2D, so the property names of the two
	// boxes are not interchangeable.
	CsGen::AddProperty(Struct, "IsValid", &FBox::IsValid, CoreNativeStructsPrivate::FieldFlags, {});
}

CS_IMPLEMENT_BASE_STRUCTURE(FBox2D)
{
	CsGen::AddProperty(Struct, "Min", &FBox2D::Min, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "Max", &FBox2D::Max, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "bIsValid", &FBox2D::bIsValid, CoreNativeStructsPrivate::FieldFlags, {});
}

// Its members are private: the text form is built from the accessors.
CS_IMPLEMENT_BASE_STRUCTURE(FTransform)
{
	// No properties are added for this struct, so these two functions carry its text form. Field
	// names written here must match the ones the import below compares against.
	Struct->CustomExportText = [](FString& Out, const void* Value, int32 PortFlags)
	{
		const FTransform& Transform = *static_cast<const FTransform*>(Value);
		// The parts are copied to locals because ExportStructText takes the address of a value.
		// Each part is written in the text form of its own struct.
		const FQuat Rotation = Transform.GetRotation();
		const FVector Translation = Transform.GetTranslation();
		const FVector Scale = Transform.GetScale3D();
		Out += TEXT("(Rotation=");
		FStructProperty::ExportStructText(Out, TBaseStructure<FQuat>::Get(), &Rotation, nullptr, PortFlags);
		Out += TEXT(",Translation=");
		FStructProperty::ExportStructText(Out, TBaseStructure<FVector>::Get(), &Translation, nullptr, PortFlags);
		Out += TEXT(",Scale3D=");
		FStructProperty::ExportStructText(Out, TBaseStructure<FVector>::Get(), &Scale, nullptr, PortFlags);
		Out += TEXT(")");
	};
	Struct->CustomImportText = [](const TCHAR* Buffer, void* Value, int32 PortFlags, FString& OutError) -> const TCHAR*
	{
		FTransform& Transform = *static_cast<FTransform*>(Value);
		// Starting from the current parts means a field left out of the text keeps its value:
		// "(Translation=...)" alone changes neither rotation nor scale. Fields may come in
		// whatever order.
		FQuat Rotation = Transform.GetRotation();
		FVector Translation = Transform.GetTranslation();
		FVector Scale = Transform.GetScale3D();
		const TCHAR* End = CoreNativeStructsPrivate::ImportNamedFields(Buffer, [&](const FString& Name, const TCHAR* Cursor, FString& Error) -> const TCHAR*
		{
			if (Name == TEXT("Rotation"))
			{
				// PPF_Delimited is added because a nested value is followed by the ',' or ')' of
				// the transform, which must be left for ImportNamedFields.
				return FStructProperty::ImportStructText(Cursor, TBaseStructure<FQuat>::Get(), &Rotation, PortFlags | PPF_Delimited, nullptr, Error);
			}
			if (Name == TEXT("Translation"))
			{
				return FStructProperty::ImportStructText(Cursor, TBaseStructure<FVector>::Get(), &Translation, PortFlags | PPF_Delimited, nullptr, Error);
			}
			if (Name == TEXT("Scale3D"))
			{
				return FStructProperty::ImportStructText(Cursor, TBaseStructure<FVector>::Get(), &Scale, PortFlags | PPF_Delimited, nullptr, Error);
			}
			// An unknown name fails the whole import instead of being skipped.
			Error = FString::Printf(TEXT("'%s' is not a field of Transform"), *Name);
			return nullptr;
		}, OutError);
		if (End)
		{
			// Written back only after the closing ')' was read, so a failed import leaves the
			// transform as it was even when some fields had already parsed.
			Transform.SetComponents(Rotation, Translation, Scale);
		}
		return End;
	};
}

// 32 hex digits, as the engine writes ids.
CS_IMPLEMENT_BASE_STRUCTURE(FGuid)
{
	// The four parts are ordinary properties, while the text form set below treats the id as one
	// token.
	CsGen::AddProperty(Struct, "A", &FGuid::A, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "B", &FGuid::B, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "C", &FGuid::C, CoreNativeStructsPrivate::FieldFlags, {});
	CsGen::AddProperty(Struct, "D", &FGuid::D, CoreNativeStructsPrivate::FieldFlags, {});
	Struct->CustomExportText = [](FString& Out, const void* Value, int32)
	{
		Out += static_cast<const FGuid*>(Value)->ToString();
	};
	Struct->CustomImportText = [](const TCHAR* Buffer, void* Value, int32 PortFlags, FString& OutError) -> const TCHAR*
	{
		FString Token;
		const TCHAR* End = CoreNativeStructsPrivate::ReadValueToken(Buffer, PortFlags, Token);
		// Parsed into a local first, so bad text leaves the stored id untouched. A missing closing
		// quote ends in the same error as a malformed id.
		FGuid Parsed;
		if (!End || !FGuid::Parse(Token, Parsed))
		{
			OutError = FString::Printf(TEXT("'%s' is not a guid"), *Token);
			return nullptr;
		}
		*static_cast<FGuid*>(Value) = Parsed;
		return End;
	};
}

CS_IMPLEMENT_BASE_STRUCTURE(FDateTime)
{
	// No properties are added here: the value is reachable as text only, through this pair of
	// functions.
	Struct->CustomExportText = [](FString& Out, const void* Value, int32)
	{
		Out += static_cast<const FDateTime*>(Value)->ToString();
	};
	Struct->CustomImportText = [](const TCHAR* Buffer, void* Value, int32 PortFlags, FString& OutError) -> const TCHAR*
	{
		FString Token;
		const TCHAR* End = CoreNativeStructsPrivate::ReadValueToken(Buffer, PortFlags, Token);
		FDateTime Parsed;
		// The token may be quoted or bare. The form named in the error has no comma or
		// parenthesis, so a bare date inside a larger struct ends at the right place.
		if (!End || !FDateTime::Parse(Token, Parsed))
		{
			OutError = FString::Printf(TEXT("'%s' is not a date (yyyy.mm.dd-hh.mm.ss)"), *Token);
			return nullptr;
		}
		*static_cast<FDateTime*>(Value) = Parsed;
		return End;
	};
}

// Ticks (100 ns units), exact both ways.
CS_IMPLEMENT_BASE_STRUCTURE(FTimespan)
{
	Struct->CustomExportText = [](FString& Out, const void* Value, int32)
	{
		// The longest 64-bit value, -9223372036854775808, takes 20 characters plus the terminator,
		// so 32 bytes are enough. PRId64 supplies the right format for int64 on each platform.
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%" PRId64, static_cast<const FTimespan*>(Value)->GetTicks());
		Out += Buffer;
	};
	// PortFlags is not needed: strtoll stops at the first character that is not part of the
	// number, so "600000000,Next=1" yields 600000000 ticks (60 seconds) and returns the position
	// of the comma. Leading white space is skipped.
	Struct->CustomImportText = [](const TCHAR* Buffer, void* Value, int32, FString& OutError) -> const TCHAR*
	{
		char* End = nullptr;
		// strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
		// earlier call would otherwise reject a valid number.
		errno = 0;
		const long long Ticks = std::strtoll(Buffer, &End, 10);
		// An unmoved End means no digits were found. Without this test such text would be stored
		// as zero ticks.
		if (End == Buffer)
		{
			OutError = TEXT("expected a number of ticks");
			return nullptr;
		}
		// On overflow strtoll returns the nearest limit, so 9223372036854775808 would be stored as
		// 9223372036854775807 without this test.
		if (errno == ERANGE)
		{
			OutError = TEXT("number of ticks out of range");
			return nullptr;
		}
		*static_cast<FTimespan*>(Value) = FTimespan(int64(Ticks));
		return End;
	};
}

// Registered with neither properties nor text functions in this body. The cast only marks the
// parameter as used.
CS_IMPLEMENT_BASE_STRUCTURE(FSoftObjectPath)
{
	(void)Struct;
}

CS_IMPLEMENT_BASE_STRUCTURE(FSoftClassPath)
{
	// Calling Get here, instead of relying on the order of the registrations, obtains the base
	// struct whichever of the two is requested first.
	Struct->SetSuperStruct(TBaseStructure<FSoftObjectPath>::Get());
}
