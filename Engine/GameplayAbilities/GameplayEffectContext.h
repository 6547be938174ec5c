/*
 * Records who applied an effect and passes that record around by shared handle. Copies of a handle
 * point at one context, so an instigator or source object set through one copy shows through the
 * others. The handle's getters forward to the context and give null when the handle is empty.
 */
#pragma once

// FGameplayEffectContext: who applied an effect (instigator, causer, source object, the
// instigator's ability system); FGameplayEffectContextHandle shares one context between the specs
// made from it. The references are weak: a context never keeps an actor alive.

#include "CoreTypes.h"
#include "Templates/SharedPointer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayEffectContext.generated.h"

class AActor;
class UAbilitySystemComponent;
class UObject;

USTRUCT()
struct FGameplayEffectContext
{
	GENERATED_BODY()

	// The instigator's ability system is looked up on the instigator.
	void AddInstigator(AActor* InInstigator, AActor* InEffectCauser);
	void AddSourceObject(const UObject* NewSourceObject);

	// Null once the actor is gone, so check the result on every call.
	AActor* GetInstigator() const { return Instigator.Get(); }
	AActor* GetEffectCauser() const { return EffectCauser.Get(); }
	UObject* GetSourceObject() const { return SourceObject.Get(); }
	UAbilitySystemComponent* GetInstigatorAbilitySystemComponent() const { return InstigatorAbilitySystemComponent.Get(); }

private:
	TWeakObjectPtr<AActor> Instigator;
	TWeakObjectPtr<AActor> EffectCauser;
	TWeakObjectPtr<UObject> SourceObject;
	TWeakObjectPtr<UAbilitySystemComponent> InstigatorAbilitySystemComponent;
};

USTRUCT(BlueprintType)
struct FGameplayEffectContextHandle
{
	GENERATED_BODY()

	FGameplayEffectContextHandle() = default;
	// Takes ownership: DataPtr must come from new and have no other owner, or it would be deleted
	// twice.
	explicit FGameplayEffectContextHandle(FGameplayEffectContext* DataPtr)
		: Data(DataPtr)
	{
	}

	// True means a context exists, not that its instigator or causer is still alive.
	bool IsValid() const { return Data.IsValid(); }
	FGameplayEffectContext* Get() const { return Data.Get(); }

	// An empty handle ignores this; it does not create a context.
	void AddInstigator(AActor* InInstigator, AActor* InEffectCauser)
	{
		if (Data.IsValid())
		{
			Data->AddInstigator(InInstigator, InEffectCauser);
		}
	}
	void AddSourceObject(const UObject* NewSourceObject)
	{
		if (Data.IsValid())
		{
			Data->AddSourceObject(NewSourceObject);
		}
	}
	AActor* GetInstigator() const { return Data.IsValid() ? Data->GetInstigator() : nullptr; }
	AActor* GetEffectCauser() const { return Data.IsValid() ? Data->GetEffectCauser() : nullptr; }
	UObject* GetSourceObject() const { return Data.IsValid() ? Data->GetSourceObject() : nullptr; }
	UAbilitySystemComponent* GetInstigatorAbilitySystemComponent() const { return Data.IsValid() ? Data->GetInstigatorAbilitySystemComponent() : nullptr; }

	// Compares identity: two contexts with equal contents differ, while two empty handles are
	// equal.
	bool operator==(const FGameplayEffectContextHandle& Other) const { return Data.Get() == Other.Data.Get(); }

private:
	TSharedPtr<FGameplayEffectContext> Data;
};
