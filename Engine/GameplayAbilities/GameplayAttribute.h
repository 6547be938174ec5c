#pragma once

// FGameplayAttribute: names one attribute, a reflected property (an FGameplayAttributeData, or a
// plain float) of an attribute-set class. Content and data tables write it as text,
// "/Script/Game.AttributeSetBase.Health" (the set class's path, a dot, the property), or with the
// class's plain name, "AttributeSetBase.Health"; "None" or an empty text is no attribute.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/ObjectMacros.h"

#include "GameplayAttribute.generated.h"

class FOutputDevice;
class FProperty;
class UAttributeSet;
class UClass;
class UObject;
struct FGameplayAttributeData;

USTRUCT(BlueprintType)
struct FGameplayAttribute
{
	GENERATED_BODY()

	FGameplayAttribute() = default;
	FGameplayAttribute(FProperty* NewProperty);

	bool IsValid() const { return GetUProperty() != nullptr; }
	// The property, found again from the class and name after a load.
	FProperty* GetUProperty() const;
	void SetUProperty(FProperty* NewProperty);
	// The property's name; empty for no attribute.
	FString GetName() const;
	UClass* GetAttributeSetClass() const;
	// Whether the property is an FGameplayAttributeData (else it is a plain float).
	bool IsGameplayAttributeDataProperty() const;

	// The current value on Src (0 without a set or an attribute of its class).
	float GetNumericValue(const UAttributeSet* Src) const;
	float GetNumericValueChecked(const UAttributeSet* Src) const;
	// Sets the current value through the set's PreAttributeChange (which may change NewValue) and
	// PostAttributeChange.
	void SetNumericValueChecked(float& NewValue, UAttributeSet* Dest) const;
	// The attribute's data on Src; null for a plain float attribute or a set of another class.
	FGameplayAttributeData* GetGameplayAttributeData(UAttributeSet* Src) const;
	const FGameplayAttributeData* GetGameplayAttributeData(const UAttributeSet* Src) const;

	bool operator==(const FGameplayAttribute& Other) const { return GetUProperty() == Other.GetUProperty(); }
	bool operator!=(const FGameplayAttribute& Other) const { return !(*this == Other); }

	// Text form (see the top of this header).
	bool ExportTextItem(FString& ValueStr, const FGameplayAttribute& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);
	// The attribute the text names; false (and no attribute) when it names none, with the reason.
	static bool FromText(const FString& Text, FGameplayAttribute& OutAttribute, FString* OutError = nullptr);
	FString ToText() const;

	// The property name and owning class, kept so the attribute survives saves and copies by
	// reflection; the property pointer is found from them.
	UPROPERTY(VisibleAnywhere, Category = "Attribute")
	FString AttributeName;

	UPROPERTY()
	UClass* AttributeOwner = nullptr;

private:
	mutable FProperty* Attribute = nullptr;
};

uint32 GetTypeHash(const FGameplayAttribute& Attribute);
