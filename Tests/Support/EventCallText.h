#pragma once

// The text of a blueprint event call that a recording test class heard: "Name(arg,arg)". Bools are
// true/false, integers and names as they are, floats with two decimals; an object argument is its
// name, its class name or only whether it is there, as the suite needs. Return values are left out.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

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
