#pragma once

// The text of a blueprint event call that a recording test class heard: "Name(arg,arg)". Bools are
// true/false, integers, names, strings and texts as they are, floats with two decimals; an object
// argument is its name, its class name or only whether it is there, as the suite needs. Return
// values are left out.
// MakeRecordingClass makes the recording class itself.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <initializer_list>

enum class EEventObjectText : uint8
{
	Name,
	ClassName,
	Presence,
};

inline FString DescribeEventCall(const UFunction* Function, const void* Parms, EEventObjectText ObjectText = EEventObjectText::Name)
{
	TArray<FString> Arguments;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(*It))
		{
			Arguments.Add(Bool->GetPropertyValue_InContainer(Parms) ? TEXT("true") : TEXT("false"));
		}
		else if (const FIntProperty* Int = CastField<FIntProperty>(*It))
		{
			Arguments.Add(FString::FromInt(Int->GetPropertyValue_InContainer(Parms)));
		}
		else if (const FFloatProperty* Float = CastField<FFloatProperty>(*It))
		{
			Arguments.Add(FString::Printf(TEXT("%.2f"), double(Float->GetPropertyValue_InContainer(Parms))));
		}
		else if (const FNameProperty* Name = CastField<FNameProperty>(*It))
		{
			Arguments.Add(Name->GetPropertyValue_InContainer(Parms).ToString());
		}
		else if (const FStrProperty* String = CastField<FStrProperty>(*It))
		{
			Arguments.Add(String->GetPropertyValue_InContainer(Parms));
		}
		else if (const FTextProperty* Text = CastField<FTextProperty>(*It))
		{
			Arguments.Add(Text->GetPropertyValue_InContainer(Parms).ToString());
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(*It))
		{
			const UObject* Value = Object->GetObjectPropertyValue_InContainer(Parms);
			if (!Value)
			{
				Arguments.Add(TEXT("null"));
			}
			else
			{
				Arguments.Add(ObjectText == EEventObjectText::Name ? Value->GetName()
					: ObjectText == EEventObjectText::ClassName ? Value->GetClass()->GetName()
					: FString(TEXT("object")));
			}
		}
	}
	return FString::Printf(TEXT("%s(%s)"), *Function->GetName(), *FString::Join(Arguments, TEXT(",")));
}

// A class derived at run time from Parent, as its blueprint would be, whose events named in Events
// append their call text to Calls (which must outlive the class: a suite's static list).
inline UClass* MakeRecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events, TArray<FString>& Calls,
	EEventObjectText ObjectText = EEventObjectText::Name)
{
	UClass* Made = UClass::CreateDerivedClass(Parent, nullptr, Name);
	TArray<FString>* Into = &Calls;
	for (const TCHAR* Event : Events)
	{
		const UFunction* Function = Parent->FindFunctionByName(Event);
		Made->SetFunctionHandler(Event, [Function, Into, ObjectText](UObject*, void* Parms) { Into->Add(DescribeEventCall(Function, Parms, ObjectText)); });
	}
	Made->AddToRoot();
	return Made;
}
