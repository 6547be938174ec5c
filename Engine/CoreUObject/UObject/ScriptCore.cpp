// Calling UFUNCTIONs by name: typed arguments, text arguments and the console form.

#include "Logging/LogMacros.h"
#include "Misc/CString.h"
#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/Object.h"
#include "UObject/StructOnScope.h"
#include "UObject/UnrealType.h"

#include <vector>

namespace ScriptCorePrivate
{
// Appends the parameters in the order of GetAllProperties, leaving out the return value. The
// callers match arguments to this list by index.
void GetParameters(const UFunction* Function, std::vector<FProperty*>& OutParams)
{
	for (FProperty* Property : Function->GetAllProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			OutParams.push_back(Property);
		}
	}
}

// Accepts an exact type match or, for object parameters, any object of a suitable class. OutError
// is written only when the result is false, and is phrased to follow the parameter's name.
bool ArgMatches(const FProperty* Param, const FFunctionCallArg& Arg, FString& OutError)
{
	if (Arg.Type == Param->GetCppTypeId())
	{
		return true;
	}
	if (Arg.bIsObject)
	{
		if (const FObjectProperty* ObjectParam = CastField<FObjectProperty>(Param))
		{
			// Null fits an object parameter of any class.
			if (Arg.bIsNull || !Arg.Object)
			{
				return true;
			}
			UClass* Required = ObjectParam->GetPropertyClass();
			// With no required class known, any object passes.
			if (!Required || Arg.Object->IsA(Required))
			{
				return true;
			}
			OutError = FString::Printf(TEXT("%s is not a %s"), *Arg.Object->GetName(), *Required->GetName());
			return false;
		}
	}
	OutError = FString::Printf(TEXT("expects %s"), *Param->GetCPPType());
	return false;
}

// A C++ default argument as text the property can read ("TEXT(\"x\")" -> x, "1.5f" -> 1.5).
FString CleanDefault(const FString& CppDefault)
{
	FString Text = CppDefault.TrimStartAndEnd();
	if (Text.StartsWith(TEXT("TEXT(")) && Text.EndsWith(TEXT(")")))
	{
		// Removes the five characters of TEXT( and the closing parenthesis, six in all. TEXT("x")
		// has nine characters, so three remain: "x", still in its quotes.
		Text = Text.Mid(5, Text.Len() - 6).TrimStartAndEnd();
	}
	if (Text == TEXT("nullptr") || Text == TEXT("NULL"))
	{
		return FString(TEXT("None"));
	}
	// The suffix goes only if a digit or a point stands before it: "1.5f" becomes "1.5" and "2.f"
	// becomes "2.", while a word such as "Half" stays whole.
	if (Text.Len() > 1 && (Text.EndsWith(TEXT("f")) || Text.EndsWith(TEXT("F"))) && (FChar::IsDigit(Text[Text.Len() - 2]) || Text[Text.Len() - 2] == '.'))
	{
		Text = Text.LeftChop(1);
	}
	return Text;
}

// One console argument: a quoted string, a parenthesised value, or a word.
bool ReadConsoleToken(const TCHAR*& Stream, FString& OutToken)
{
	while (*Stream && FChar::IsWhitespace(*Stream))
	{
		++Stream;
	}
	if (!*Stream)
	{
		return false;
	}
	// The token is cut from the original text, so surrounding quotes or parentheses remain part of
	// it for the property's text import to handle.
	const TCHAR* Start = Stream;
	if (*Stream == '"')
	{
		++Stream;
		while (*Stream && *Stream != '"')
		{
			// A backslash takes the next character with it, so an escaped quote does not end the
			// string. The check of Stream[1] keeps the step from passing the terminator.
			Stream += (*Stream == '\\' && Stream[1]) ? 2 : 1;
		}
		if (*Stream == '"')
		{
			++Stream;
		}
	}
	else if (*Stream == '(')
	{
		// Counts nesting so that inner pairs stay in the token: for (A=(1,2)) the depth runs 1, 2,
		// 1, 0 and the token ends at the last parenthesis. Parentheses inside quotes are not
		// counted. If the text ends first, the token is all that was left.
		int32 Depth = 0;
		bool bInQuotes = false;
		while (*Stream)
		{
			if (bInQuotes)
			{
				if (*Stream == '\\' && Stream[1])
				{
					// Steps onto the escaped character; the increment at the end of the loop then
					// passes it.
					++Stream;
				}
				else if (*Stream == '"')
				{
					bInQuotes = false;
				}
			}
			else if (*Stream == '"')
			{
				bInQuotes = true;
			}
			else if (*Stream == '(')
			{
				++Depth;
			}
			else if (*Stream == ')' && --Depth == 0)
			{
				++Stream;
				break;
			}
			++Stream;
		}
	}
	else
	{
		while (*Stream && !FChar::IsWhitespace(*Stream))
		{
			++Stream;
		}
	}
	OutToken = FString(int32(Stream - Start), Start);
	return true;
}
}

// Checks the count, every argument and the result type before anything is built, so a false return
// means the function was not run. An unknown function returns false without a log entry, while
// mismatches are logged.
bool UObject::CallFunctionWithArgs(FName FunctionName, const FFunctionCallArg* Args, int32 NumArgs, const FFunctionCallArg* Result)
{
	UFunction* Function = FindFunction(FunctionName);
	if (!Function)
	{
		return false;
	}
	std::vector<FProperty*> Params;
	ScriptCorePrivate::GetParameters(Function, Params);
	if (int32(Params.size()) != NumArgs)
	{
		UE_LOG(LogScript, Warning, TEXT("%s.%s takes %d arguments, %d given"), *GetName(), *FunctionName.ToString(), int32(Params.size()), NumArgs);
		return false;
	}
	FString Error;
	for (int32 Index = 0; Index < NumArgs; ++Index)
	{
		if (!ScriptCorePrivate::ArgMatches(Params[size_t(Index)], Args[Index], Error))
		{
			UE_LOG(LogScript, Warning, TEXT("%s.%s: argument %d (%s) %s"), *GetName(), *FunctionName.ToString(), Index + 1, *Params[size_t(Index)]->GetName(), *Error);
			return false;
		}
	}
	FProperty* ReturnProperty = Function->GetReturnProperty();
	// The result needs the exact return type, with one exception: a caller asking for UObject* may
	// receive from any object property. A null Result means the return value is not wanted, and
	// nothing is checked.
	if (Result && (!ReturnProperty || (ReturnProperty->GetCppTypeId() != Result->Type && !(Result->bIsObject && CastField<FObjectProperty>(ReturnProperty) && Result->Type == CsGen::TypeIdOf<UObject*>()))))
	{
		UE_LOG(LogScript, Warning, TEXT("%s.%s: the result type does not match %s"), *GetName(), *FunctionName.ToString(),
			ReturnProperty ? *ReturnProperty->GetCPPType() : TEXT("void"));
		return false;
	}

	// Holds the parameter block for this call and releases it on leaving the function, so
	// everything wanted from it must be copied out before then.
	FStructOnScope Parms(Function);
	for (int32 Index = 0; Index < NumArgs; ++Index)
	{
		FProperty* Param = Params[size_t(Index)];
		void* Value = Param->ContainerPtrToValuePtr(Parms.GetStructMemory());
		if (Args[Index].Type == Param->GetCppTypeId())
		{
			Param->CopySingleValue(Value, Args[Index].Address);
		}
		else
		{
			// The cast cannot give null here: without an exact type match, ArgMatches lets through
			// only object properties.
			CastField<FObjectProperty>(Param)->SetObjectPropertyValue(Value, Args[Index].Object);
		}
	}
	ProcessEvent(Function, Parms.GetStructMemory());
	for (int32 Index = 0; Index < NumArgs; ++Index)
	{
		FProperty* Param = Params[size_t(Index)];
		// Writes back only to arguments the caller marked writable and whose type matches exactly.
		// An object passed to a parameter of another pointer type is therefore not updated.
		if (Param->HasAnyPropertyFlags(CPF_OutParm) && Args[Index].bWritable && Args[Index].Type == Param->GetCppTypeId())
		{
			Param->CopySingleValue(Args[Index].Address, Param->ContainerPtrToValuePtr(Parms.GetStructMemory()));
		}
	}
	if (Result)
	{
		ReturnProperty->CopySingleValue(Result->Address, ReturnProperty->ContainerPtrToValuePtr(Parms.GetStructMemory()));
	}
	return true;
}

// Fills the parameter block from text and then calls the function. Arguments beyond the parameter
// list are ignored, and missing ones fall back to the default recorded in the function's metadata.
// If a given text cannot be read, the function is not called.
bool UObject::CallFunctionWithTextArgs(UFunction* Function, const TArray<FString>& Args, FString* OutReturnText, FString* OutError)
{
	if (!Function)
	{
		if (OutError)
		{
			*OutError = TEXT("no function");
		}
		return false;
	}
	std::vector<FProperty*> Params;
	ScriptCorePrivate::GetParameters(Function, Params);
	FStructOnScope Parms(Function);
	for (size_t Index = 0; Index < Params.size(); ++Index)
	{
		FProperty* Param = Params[Index];
		void* Value = Param->ContainerPtrToValuePtr(Parms.GetStructMemory());
		FString Error;
		if (int32(Index) < Args.Num())
		{
			if (!Param->ImportTextValue(Args[int32(Index)], Value, &Error, 0, this))
			{
				if (OutError)
				{
					*OutError = FString::Printf(TEXT("%s: parameter %s: %s"), *Function->GetName(), *Param->GetName(), *Error);
				}
				return false;
			}
		}
		else if (const FString* Default = Function->FindMetaData(FName(*(FString(TEXT("CPP_Default_")) + Param->GetName()))))
		{
			// A default C++ expression the text form cannot read leaves the zero value.
			Param->ImportTextValue(ScriptCorePrivate::CleanDefault(*Default), Value, &Error, 0, this);
		}
	}
	ProcessEvent(Function, Parms.GetStructMemory());
	if (OutReturnText)
	{
		// A function without a return value yields an empty string.
		FProperty* ReturnProperty = Function->GetReturnProperty();
		*OutReturnText = ReturnProperty ? ReturnProperty->ExportTextValue(ReturnProperty->ContainerPtrToValuePtr(Parms.GetStructMemory())) : FString();
	}
	return true;
}

// The result says whether the command named a callable function, not whether the call worked: bad
// arguments are reported to Ar and still return true. False means no command text, no such
// function, or one that is not Exec when that is required.
bool UObject::CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec)
{
	(void)Executor;
	if (!Cmd)
	{
		return false;
	}
	const TCHAR* Stream = Cmd;
	FString FunctionName;
	if (!ScriptCorePrivate::ReadConsoleToken(Stream, FunctionName))
	{
		return false;
	}
	// FNAME_Find only looks the name up, so mistyped commands do not add entries to the name
	// table.
	UFunction* Function = FindFunction(FName(*FunctionName, FNAME_Find));
	if (!Function || (!Function->HasAnyFunctionFlags(FUNC_Exec) && !bForceCallWithNonExec))
	{
		return false;
	}
	std::vector<FProperty*> Params;
	ScriptCorePrivate::GetParameters(Function, Params);
	TArray<FString> Args;
	for (size_t Index = 0; Index < Params.size(); ++Index)
	{
		// With a single string parameter, "Say hello big world" passes "hello big world" as one
		// argument, with no quotes needed.
		const bool bLastString = Index + 1 == Params.size() && CastField<FStrProperty>(Params[Index]);
		if (bLastString)
		{
			// The last string parameter takes the rest of the line.
			FString Rest = FString(Stream).TrimStartAndEnd();
			// An empty rest adds no argument, so the parameter's default can still apply.
			if (!Rest.IsEmpty())
			{
				Args.Add(Rest);
			}
			break;
		}
		FString Token;
		if (!ScriptCorePrivate::ReadConsoleToken(Stream, Token))
		{
			// Running out of text is not an error here; the remaining parameters are left to their
			// defaults.
			break;
		}
		Args.Add(Token);
	}
	FString Error;
	if (!CallFunctionWithTextArgs(Function, Args, nullptr, &Error))
	{
		Ar.Logf(ELogVerbosity::Error, TEXT("%s"), *Error);
	}
	return true;
}
