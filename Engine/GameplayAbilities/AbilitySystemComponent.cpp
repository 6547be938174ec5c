#include "AbilitySystemComponent.h"

#include "AttributeSet.h"
#include "GameFramework/Actor.h"

UAbilitySystemComponent::UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void UAbilitySystemComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (AActor* Owner = GetOwner())
	{
		TArray<UObject*> Subobjects;
		Owner->GetDefaultSubobjects(Subobjects);
		for (UObject* Subobject : Subobjects)
		{
			if (UAttributeSet* Set = Cast<UAttributeSet>(Subobject))
			{
				AddSpawnedAttribute(Set);
			}
		}
	}
}

const UAttributeSet* UAbilitySystemComponent::GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const
{
	UClass* Class = AttributeClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	for (const TObjectPtr<UAttributeSet>& Set : SpawnedAttributes)
	{
		if (Set && Set->IsA(Class))
		{
			return Set;
		}
	}
	return nullptr;
}

void UAbilitySystemComponent::AddSpawnedAttribute(UAttributeSet* Attribute)
{
	if (IsValid(Attribute) && !SpawnedAttributes.Contains(Attribute))
	{
		SpawnedAttributes.Add(Attribute);
	}
}
