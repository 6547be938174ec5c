#pragma once

// Splits the struct and list text of ini values, "(A=1,B=\"x\",C=(D=2))", into its parts.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct FConfigStructField
{
	FString Name;
	/** Unquoted text of a quoted value; otherwise the raw text, nested "(...)" included. */
	FString Value;
	bool bQuoted = false;
};

struct CORE_API FConfigStructText
{
	/**
	 * "(A=1,B=\"x, y\",C=(D=2))" -> A: 1, B: x, y (quoted), C: (D=2). Commas inside quotes or nested
	 * parentheses do not split. False, with OutFields untouched, for unbalanced text or a field without '='.
	 */
	static bool SplitFields(const FString& StructText, TArray<FConfigStructField>& OutFields);

	/** "(1,\"a b\",(X=1))" -> the raw element texts "1", "\"a b\"", "(X=1)"; false for unbalanced text. */
	static bool SplitElements(const FString& ListText, TArray<FString>& OutElements);

	/** Reads "\"text\"" with \" and \\ escapes; false when Text is not one quoted string. */
	static bool Unquote(const FString& Text, FString& OutValue);
};
