#pragma once

// UAbilitySystemComponent: an actor's gameplay abilities, effects and attributes. The attribute
// sets it owns are the default subobjects of its owner of that kind, plus those added later.

#include "CoreTypes.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "AbilitySystemComponent.generated.h"

class UAttributeSet;

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UAbilitySystemComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes on the owner's attribute-set subobjects.
	void InitializeComponent() override;

	// The first owned set of that class (or a subclass), null when there is none.
	const UAttributeSet* GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const;

	template<class T>
	const T* GetSet() const
	{
		return static_cast<const T*>(GetAttributeSubobject(T::StaticClass()));
	}

	// Gives the component a set; a set it already has is not added twice.
	void AddSpawnedAttribute(UAttributeSet* Attribute);

private:
	UPROPERTY()
	TArray<TObjectPtr<UAttributeSet>> SpawnedAttributes;
};
