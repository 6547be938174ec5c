/*
 * Holds an actor's attribute sets, tag counts and running gameplay effects, and keeps attribute
 * values in step with them. An applied spec is copied and its magnitudes worked out; then it
 * either changes base values at once or joins ActiveGameplayEffects, with its modifiers filed in
 * AttributeAggregators under its handle. Current values are evaluated from the base and that list,
 * so ending an effect means dropping its entries and evaluating again. Delegates fired on the way
 * may add or remove effects and move the array, which is why timers and later steps go by handle
 * and look the effect up again.
 */
#include "AbilitySystemComponent.h"

#include "Abilities/GameplayAbility.h"
#include "AttributeSet.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameplayEffect.h"
#include "GameplayEffectModCallbackData.h"
#include "TimerManager.h"

UAbilitySystemComponent::UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, AbilityActorInfo(MakeShared<FGameplayAbilityActorInfo>())
{
	// The engine calls InitializeComponent only on components that ask for it. Without this flag
	// the owner's attribute sets would not be collected.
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
	// The owner serves as its own avatar by default. Actor info that was set earlier is left as it
	// is.
	if (!bAbilityActorInfoSet)
	{
		InitAbilityActorInfo(GetOwner(), GetOwner());
	}
}

void UAbilitySystemComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	DestroyActiveState();
	StopActiveEffectTimers();
	Super::EndPlay(EndPlayReason);
}

void UAbilitySystemComponent::OnUnregister()
{
	// A component only re-registered keeps its effects running.
	if (IsBeingDestroyed() || !IsValid(this))
	{
		StopActiveEffectTimers();
	}
	Super::OnUnregister();
}

void UAbilitySystemComponent::BeginDestroy()
{
	// Teardown may already have stopped the timers in EndPlay or OnUnregister. Doing it again is
	// harmless, as clearing a timer that is no longer set does nothing.
	StopActiveEffectTimers();
	Super::BeginDestroy();
}

// ---- Attributes ----------------------------------------------------------------------------------

const UAttributeSet* UAbilitySystemComponent::GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const
{
	UClass* Class = AttributeClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	for (const TObjectPtr<UAttributeSet>& Set : SpawnedAttributes)
	{
		// IsA also accepts subclasses, so asking for a base class returns the first registered set
		// that derives from it.
		if (Set && Set->IsA(Class))
		{
			return Set;
		}
	}
	return nullptr;
}

const UAttributeSet* UAbilitySystemComponent::GetOrCreateAttributeSubobject(TSubclassOf<UAttributeSet> AttributeClass)
{
	UClass* Class = AttributeClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// A set of a derived class already satisfies the request, so no second set is made beside it.
	if (const UAttributeSet* Existing = GetAttributeSubobject(AttributeClass))
	{
		return Existing;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogAbilitySystem, Error, TEXT("%s: cannot make an attribute set of the abstract class %s"), *GetName(), *Class->GetName());
		return nullptr;
	}
	UObject* Outer = GetOwner() ? static_cast<UObject*>(GetOwner()) : static_cast<UObject*>(this);
	UAttributeSet* Set = NewObject<UAttributeSet>(Outer, Class);
	AddSpawnedAttribute(Set);
	return Set;
}

void UAbilitySystemComponent::AddSpawnedAttribute(UAttributeSet* Attribute)
{
	if (IsValid(Attribute) && !SpawnedAttributes.Contains(Attribute))
	{
		SpawnedAttributes.Add(Attribute);
	}
}

UAttributeSet* UAbilitySystemComponent::FindAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
	const UClass* SetClass = Attribute.GetAttributeSetClass();
	if (!SetClass)
	{
		return nullptr;
	}
	for (const TObjectPtr<UAttributeSet>& Set : SpawnedAttributes)
	{
		// An attribute declared on a base set class is found in a derived set too. If several sets
		// qualify, the one registered first takes all reads and writes.
		if (Set && Set->IsA(SetClass))
		{
			return Set;
		}
	}
	return nullptr;
}

bool UAbilitySystemComponent::HasAttributeSetForAttribute(const FGameplayAttribute& Attribute) const
{
	return FindAttributeSetForAttribute(Attribute) != nullptr;
}

float UAbilitySystemComponent::GetNumericAttribute(const FGameplayAttribute& Attribute) const
{
	const UAttributeSet* Set = FindAttributeSetForAttribute(Attribute);
	// A missing set also reads as 0; HasAttributeSetForAttribute tells the two cases apart.
	return Set ? Attribute.GetNumericValue(Set) : 0.f;
}

float UAbilitySystemComponent::GetNumericAttributeBase(const FGameplayAttribute& Attribute) const
{
	const UAttributeSet* Set = FindAttributeSetForAttribute(Attribute);
	if (!Set)
	{
		return 0.f;
	}
	const FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(Set);
	return Data ? Data->GetBaseValue() : Attribute.GetNumericValue(Set);
}

void UAbilitySystemComponent::SetNumericAttributeBase(const FGameplayAttribute& Attribute, float NewBaseValue)
{
	UAttributeSet* Set = FindAttributeSetForAttribute(Attribute);
	if (!Set)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no attribute set holds %s"), *GetName(), *Attribute.GetName());
		return;
	}
	SetAttributeBaseValue(Attribute, Set, NewBaseValue, nullptr, nullptr);
}

void UAbilitySystemComponent::ApplyModToAttribute(const FGameplayAttribute& Attribute, TEnumAsByte<EGameplayModOp::Type> ModifierOp, float ModifierMagnitude)
{
	if (!HasAttributeSetForAttribute(Attribute))
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no attribute set holds %s"), *GetName(), *Attribute.GetName());
		return;
	}
	// Works from base to base, so active modifiers are not baked in. With a base of 100 and an
	// active +20, adding 10 gives base 110 and current 130; starting from the current value would
	// have made the base 130.
	SetNumericAttributeBase(Attribute, ApplyGameplayModOp(GetNumericAttributeBase(Attribute), ModifierOp.GetValue(), ModifierMagnitude));
}

FOnGameplayAttributeValueChange& UAbilitySystemComponent::GetGameplayAttributeValueChangeDelegate(const FGameplayAttribute& Attribute)
{
	// The reference points into the map, and adding another attribute can move its entries. Bind
	// through it at once and do not keep it.
	return AttributeValueChangeDelegates.FindOrAdd(Attribute);
}

void UAbilitySystemComponent::SetAttributeBaseValue(const FGameplayAttribute& Attribute, UAttributeSet* Set, float NewBaseValue, const FGameplayEffectModCallbackData* ModData, const FGameplayEffectSpec* Spec)
{
	if (FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(Set))
	{
		// The base is stored first because the current value is evaluated from it.
		Data->SetBaseValue(NewBaseValue);
		UpdateAttributeCurrentValue(Attribute, Set, ModData, Spec);
		return;
	}
	// A plain float attribute has one value: it is its own base.
	const float OldValue = Attribute.GetNumericValue(Set);
	float NewValue = NewBaseValue;
	// The setter may alter NewValue, for instance when the set clamps it, so the comparison and
	// the broadcast below use the value after the call.
	Attribute.SetNumericValueChecked(NewValue, Set);
	if (OldValue != NewValue)
	{
		BroadcastAttributeChange(FOnAttributeChangeData{Attribute, NewValue, OldValue, ModData, Spec});
	}
}

void UAbilitySystemComponent::BroadcastAttributeChange(const FOnAttributeChangeData& Change)
{
	if (const FOnGameplayAttributeValueChange* Delegate = AttributeValueChangeDelegates.Find(Change.Attribute))
	{
		// A copy: a handler may bind other attributes, which can move the map's entries.
		const FOnGameplayAttributeValueChange Bindings = *Delegate;
		Bindings.Broadcast(Change);
	}
}

float UAbilitySystemComponent::EvaluateCurrentValue(const FGameplayAttribute& Attribute, float BaseValue) const
{
	const TArray<FAggregatorMod>* Mods = AttributeAggregators.Find(Attribute);
	if (!Mods || Mods->IsEmpty())
	{
		return BaseValue;
	}
	// ((base + adds) x additive multipliers / additive divisors x compound multipliers) + final
	// adds; additive multipliers and divisors add up as offsets from 1 (1.5 and 1.5 make 2.0). The
	// last override applied wins over all of it.
	float Additive = 0.f;
	float MultiplyAdditive = 1.f;
	float DivideAdditive = 1.f;
	float MultiplyCompound = 1.f;
	float AddFinal = 0.f;
	const FAggregatorMod* LastOverride = nullptr;
	for (const FAggregatorMod& Mod : *Mods)
	{
		switch (Mod.Op)
		{
		case EGameplayModOp::Additive:
			Additive += Mod.Magnitude;
			break;
		case EGameplayModOp::Multiplicitive:
			// Offsets add up, so two multipliers of 0.5 give 1 - 0.5 - 0.5 = 0. The same two as
			// MultiplyCompound give 0.25.
			MultiplyAdditive += Mod.Magnitude - 1.f;
			break;
		case EGameplayModOp::Division:
			DivideAdditive += Mod.Magnitude - 1.f;
			break;
		case EGameplayModOp::MultiplyCompound:
			MultiplyCompound *= Mod.Magnitude;
			break;
		case EGameplayModOp::AddFinal:
			AddFinal += Mod.Magnitude;
			break;
		case EGameplayModOp::Override:
			// Modifiers are appended as effects are applied, so the last override in the list is
			// the newest. When its effect ends, the one before it takes over again.
			LastOverride = &Mod;
			break;
		default:
			break;
		}
	}
	if (LastOverride)
	{
		return LastOverride->Magnitude;
	}
	// Two divisors of 0.5 get here, as 1 - 0.5 - 0.5 is 0.
	if (DivideAdditive == 0.f)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: the division modifiers of %s add up to 0; no division"), *GetName(), *Attribute.GetName());
		DivideAdditive = 1.f;
	}
	// Base 100 with +20, two multipliers of 1.5, a divisor of 2, a compound 1.1 and a final +5:
	// (100 + 20) x 2 / 2 x 1.1 + 5 = 137.
	return (BaseValue + Additive) * MultiplyAdditive / DivideAdditive * MultiplyCompound + AddFinal;
}

void UAbilitySystemComponent::UpdateAttributeCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet* Set, const FGameplayEffectModCallbackData* ModData, const FGameplayEffectSpec* Spec)
{
	const FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(Set);
	if (!Data)
	{
		return;
	}
	const float OldValue = Data->GetCurrentValue();
	float NewValue = EvaluateCurrentValue(Attribute, Data->GetBaseValue());
	if (NewValue == OldValue)
	{
		return;
	}
	Attribute.SetNumericValueChecked(NewValue, Set);
	// Compared again because the set may have changed the value while storing it. An attribute at
	// 100 that evaluates to 120 but is clamped back to 100 has not changed, and nobody is told.
	if (NewValue == OldValue)
	{
		return;
	}
	BroadcastAttributeChange(FOnAttributeChangeData{Attribute, NewValue, OldValue, ModData, Spec});
}

// ---- Tags ----------------------------------------------------------------------------------------

void UAbilitySystemComponent::GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const
{
	TagContainer.Reset();
	TagContainer.AppendTags(GameplayTagCountContainer.GetExplicitGameplayTags());
}

void UAbilitySystemComponent::AddLooseGameplayTag(const FGameplayTag& GameplayTag, int32 Count)
{
	// Loose tags share one counter with the tags effects grant. A tag added loosely once and
	// granted by one effect counts 2, so taking away either source leaves it present.
	GameplayTagCountContainer.UpdateTagCount(GameplayTag, Count);
}

void UAbilitySystemComponent::AddLooseGameplayTags(const FGameplayTagContainer& GameplayTags, int32 Count)
{
	GameplayTagCountContainer.UpdateTagCount(GameplayTags, Count);
}

void UAbilitySystemComponent::RemoveLooseGameplayTag(const FGameplayTag& GameplayTag, int32 Count)
{
	GameplayTagCountContainer.UpdateTagCount(GameplayTag, -Count);
}

void UAbilitySystemComponent::RemoveLooseGameplayTags(const FGameplayTagContainer& GameplayTags, int32 Count)
{
	GameplayTagCountContainer.UpdateTagCount(GameplayTags, -Count);
}

void UAbilitySystemComponent::SetLooseGameplayTagCount(const FGameplayTag& GameplayTag, int32 NewCount)
{
	// Replaces the whole count, including what active effects have added to it.
	GameplayTagCountContainer.SetTagCount(GameplayTag, NewCount);
}

FOnGameplayEffectTagCountChanged& UAbilitySystemComponent::RegisterGameplayTagEvent(FGameplayTag Tag, EGameplayTagEventType::Type EventType)
{
	return GameplayTagCountContainer.RegisterGameplayTagEvent(Tag, EventType);
}

bool UAbilitySystemComponent::UnregisterGameplayTagEvent(FDelegateHandle DelegateHandle, FGameplayTag Tag, EGameplayTagEventType::Type EventType)
{
	// Registering serves as the lookup here: it returns the delegate for this tag and event type,
	// so both must be the ones used when binding.
	return GameplayTagCountContainer.RegisterGameplayTagEvent(Tag, EventType).Remove(DelegateHandle);
}

// ---- Effects -------------------------------------------------------------------------------------

FGameplayEffectContextHandle UAbilitySystemComponent::MakeEffectContext() const
{
	FGameplayEffectContextHandle Context(new FGameplayEffectContext());
	Context.AddInstigator(GetOwner(), GetOwner());
	return Context;
}

FGameplayEffectSpecHandle UAbilitySystemComponent::MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level, FGameplayEffectContextHandle Context) const
{
	UClass* Class = GameplayEffectClass.Get();
	if (!Class)
	{
		return FGameplayEffectSpecHandle();
	}
	if (!Context.IsValid())
	{
		Context = MakeEffectContext();
	}
	// The definition is the class default object, shared by every spec made from the class.
	// Whatever differs between applications belongs in the spec.
	const UGameplayEffect* Def = static_cast<const UGameplayEffect*>(Class->GetDefaultObject());
	return FGameplayEffectSpecHandle(new FGameplayEffectSpec(Def, Context, Level));
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectToSelf(const UGameplayEffect* GameplayEffect, float Level, const FGameplayEffectContextHandle& EffectContext)
{
	return ApplyGameplayEffectToTarget(GameplayEffect, this, Level, EffectContext);
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectToTarget(const UGameplayEffect* GameplayEffect, UAbilitySystemComponent* Target, float Level, const FGameplayEffectContextHandle& EffectContext)
{
	if (!GameplayEffect)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no gameplay effect to apply"), *GetName());
		return FActiveGameplayEffectHandle();
	}
	// A missing context is made here, not on the target, so the instigator is the owner of the
	// component that applies the effect.
	const FGameplayEffectSpec Spec(GameplayEffect, EffectContext.IsValid() ? EffectContext : MakeEffectContext(), Level);
	return ApplyGameplayEffectSpecToTarget(Spec, Target);
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpec& Spec, UAbilitySystemComponent* Target)
{
	if (!IsValid(Target))
	{
		return FActiveGameplayEffectHandle();
	}
	return Target->ApplyGameplayEffectSpecToSelf(Spec);
}

FActiveGameplayEffectHandle UAbilitySystemComponent::ApplyGameplayEffectSpecToSelf(const FGameplayEffectSpec& InSpec)
{
	if (!InSpec.Def)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no gameplay effect to apply"), *GetName());
		return FActiveGameplayEffectHandle();
	}
	// The applied spec is this component's copy, with magnitudes for its level and set-by-caller values.
	FGameplayEffectSpec Spec(InSpec);
	// Both the instant and the lasting path read magnitudes from this spec by modifier index, so
	// they have to be worked out before either starts.
	Spec.CalculateModifierMagnitudes();
	// A timer is set only for durations above 0, so an effect let through here with less would
	// never expire.
	if (Spec.Def->DurationPolicy == EGameplayEffectDurationType::HasDuration && Spec.GetDuration() <= 0.f)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: %s has a duration of 0 or less; not applied"), *GetName(), *Spec.Def->GetName());
		return FActiveGameplayEffectHandle();
	}

	const FGameplayTagContainer& RemoveWithTags = Spec.Def->GetRemoveGameplayEffectsWithTags();
	// Removal runs before the new effect is added, so an effect whose own tags are on its removal
	// list does not remove itself.
	if (!RemoveWithTags.IsEmpty())
	{
		RemoveActiveEffectsWithTags(RemoveWithTags);
	}

	FActiveGameplayEffectHandle Handle;
	if (Spec.Def->DurationPolicy == EGameplayEffectDurationType::Instant)
	{
		// An instant effect never joins the active list. Its handle names no running effect, and
		// the flag only says that it was executed.
		ExecuteGameplayEffect(Spec);
		Handle.bPassedFiltersAndWasExecuted = true;
		OnGameplayEffectAppliedDelegateToSelf.Broadcast(this, Spec, Handle);
		return Handle;
	}
	return AddActiveGameplayEffect(Spec);
}

void UAbilitySystemComponent::ExecuteGameplayEffect(const FGameplayEffectSpec& Spec)
{
	const UGameplayEffect* Def = Spec.Def;
	for (int32 Index = 0; Index < Def->Modifiers.Num(); ++Index)
	{
		const FGameplayModifierInfo& Modifier = Def->Modifiers[Index];
		UAttributeSet* Set = FindAttributeSetForAttribute(Modifier.Attribute);
		if (!Set)
		{
			UE_LOG(LogAbilitySystem, Warning, TEXT("%s: %s modifies %s, which no attribute set here holds; skipped"),
				*GetName(), *Def->GetName(), Modifier.Attribute.IsValid() ? *Modifier.Attribute.GetName() : TEXT("no attribute"));
			continue;
		}
		FGameplayModifierEvaluatedData Evaluated;
		Evaluated.Attribute = Modifier.Attribute;
		Evaluated.ModifierOp = Modifier.ModifierOp.GetValue();
		Evaluated.Magnitude = Spec.GetModifierMagnitude(Index);
		Evaluated.IsValid = true;
		FGameplayEffectModCallbackData Data(Spec, Evaluated, *this);
		// The set can refuse this modifier or adjust Evaluated before it is used. A refusal skips
		// this modifier alone and the loop goes on.
		if (!Set->PreGameplayEffectExecute(Data))
		{
			continue;
		}
		// The base is read afresh for each modifier, so each one builds on the last: 100 with +10
		// and then x2 ends at 220, where the other order would give 210.
		const float NewBase = ApplyGameplayModOp(GetNumericAttributeBase(Modifier.Attribute), Evaluated.ModifierOp, Evaluated.Magnitude);
		SetAttributeBaseValue(Modifier.Attribute, Set, NewBase, &Data, &Spec);
		Set->PostGameplayEffectExecute(Data);
	}
}

FActiveGameplayEffectHandle UAbilitySystemComponent::AddActiveGameplayEffect(const FGameplayEffectSpec& Spec)
{
	const FActiveGameplayEffectHandle Handle = FActiveGameplayEffectHandle::GenerateNewHandle();
	const UGameplayEffect* Def = Spec.Def;
	const bool bPeriodic = Spec.GetPeriod() > 0.f;
	{
		// The reference must not outlive this block. The steps after it can run handlers that grow
		// or shrink the array and leave it dangling.
		FActiveGameplayEffect& Active = ActiveGameplayEffects.AddDefaulted_GetRef();
		Active.Handle = Handle;
		Active.Spec = Spec;
		Active.StartWorldTime = GetWorld() ? float(GetWorld()->GetTimeSeconds()) : 0.f;
		// The granted tags are kept with the effect, so that removal subtracts the same set that
		// was added.
		Spec.GetAllGrantedTags(Active.GrantedTags);
		if (FTimerManager* TimerManager = GetEffectTimerManager())
		{
			if (Spec.GetDuration() > 0.f)
			{
				TimerManager->SetTimer(Active.DurationHandle, FTimerDelegate::CreateUObject(this, &UAbilitySystemComponent::OnActiveEffectDurationExpired, Handle.GetHandle()), Spec.GetDuration(), false);
			}
			if (bPeriodic)
			{
				// A looping timer first fires after one full period. A period of 2 in a duration
				// of 5 executes at 2 and 4, and also at 0 when bExecutePeriodicEffectOnApplication
				// is set.
				TimerManager->SetTimer(Active.PeriodHandle, FTimerDelegate::CreateUObject(this, &UAbilitySystemComponent::OnActiveEffectPeriod, Handle.GetHandle()), Spec.GetPeriod(), true);
			}
		}
		else if (Spec.GetDuration() > 0.f || bPeriodic)
		{
			UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no world for the timers of %s; it will not end or repeat on its own"), *GetName(), *Def->GetName());
		}
	}

	// Periodic effects change base values at each period, not the current value while active.
	if (!bPeriodic)
	{
		for (int32 Index = 0; Index < Def->Modifiers.Num(); ++Index)
		{
			const FGameplayModifierInfo& Modifier = Def->Modifiers[Index];
			UAttributeSet* Set = FindAttributeSetForAttribute(Modifier.Attribute);
			// A lasting modifier needs a base kept apart from the current value so that it can be
			// undone. A plain float attribute has only one value and is skipped.
			if (!Set || !Modifier.Attribute.GetGameplayAttributeData(Set))
			{
				UE_LOG(LogAbilitySystem, Warning, TEXT("%s: %s modifies %s, which no attribute set here holds as attribute data; skipped"),
					*GetName(), *Def->GetName(), Modifier.Attribute.IsValid() ? *Modifier.Attribute.GetName() : TEXT("no attribute"));
				continue;
			}
			AttributeAggregators.FindOrAdd(Modifier.Attribute).Add({Handle.GetHandle(), Modifier.ModifierOp.GetValue(), Spec.GetModifierMagnitude(Index)});
			UpdateAttributeCurrentValue(Modifier.Attribute, Set, nullptr, &Spec);
		}
	}

	if (const FActiveGameplayEffect* Active = FindActiveEffect(Handle.GetHandle()))
	{
		// Copied because handlers of tag changes may remove the effect or move the array while the
		// counts are being updated.
		const FGameplayTagContainer GrantedTags = Active->GrantedTags;
		GameplayTagCountContainer.UpdateTagCount(GrantedTags, 1);
	}
	GrantAbilitiesOfActiveEffect(Handle.GetHandle());

	FActiveGameplayEffectHandle Result = Handle;
	Result.bPassedFiltersAndWasExecuted = true;
	OnActiveGameplayEffectAddedDelegateToSelf.Broadcast(this, Spec, Result);
	OnGameplayEffectAppliedDelegateToSelf.Broadcast(this, Spec, Result);

	// The listeners just told may have removed the effect, and it must not execute after that.
	if (bPeriodic && Def->bExecutePeriodicEffectOnApplication && FindActiveEffect(Handle.GetHandle()))
	{
		ExecuteGameplayEffect(Spec);
	}
	return Result;
}

void UAbilitySystemComponent::GrantAbilitiesOfActiveEffect(int32 Handle)
{
	const FActiveGameplayEffect* Active = FindActiveEffect(Handle);
	if (!Active || !Active->Spec.Def || Active->Spec.Def->GrantedAbilities.IsEmpty())
	{
		return;
	}
	// Granting runs the abilities' own handlers, which may apply or remove effects: work from copies
	// and look the effect up again before writing to it.
	const TArray<FGameplayAbilitySpecDef> Defs = Active->Spec.Def->GrantedAbilities;
	const float Level = Active->Spec.GetLevel();
	UObject* Source = Active->Spec.GetContext().GetSourceObject();
	const FString EffectName = Active->Spec.Def->GetName();
	TArray<FGameplayAbilitySpecHandle> Granted;
	for (const FGameplayAbilitySpecDef& Def : Defs)
	{
		FGameplayAbilitySpecHandle Given;
		if (Def.Ability)
		{
			const FString Context = FString::Printf(TEXT("%s granted ability"), *EffectName);
			// The level is read from the curve at the effect's level and cut to a whole number, so
			// 2.9 gives level 2.
			Given = GiveAbility(FGameplayAbilitySpec(Def.Ability, int32(Def.LevelScalableFloat.GetValueAtLevel(Level, &Context)), Def.InputID, Source));
		}
		else
		{
			UE_LOG(LogAbilitySystem, Warning, TEXT("%s: %s grants an ability without a class; skipped"), *GetName(), *EffectName);
		}
		// A skipped entry still adds its empty handle. RemoveAbilitiesOfRemovedEffect pairs
		// handles with definitions by index, and a gap would shift the removal policies.
		Granted.Add(Given);
	}
	if (FActiveGameplayEffect* Still = FindActiveEffect(Handle))
	{
		Still->GrantedAbilityHandles = MoveTemp(Granted);
		return;
	}
	// Removed while its abilities were being given: take back what it gave.
	for (const FGameplayAbilitySpecHandle& Given : Granted)
	{
		ClearAbility(Given);
	}
}

void UAbilitySystemComponent::RemoveAbilitiesOfRemovedEffect(const FActiveGameplayEffect& Removed)
{
	const UGameplayEffect* Def = Removed.Spec.Def;
	if (!Def)
	{
		return;
	}
	for (int32 Index = 0; Index < Removed.GrantedAbilityHandles.Num(); ++Index)
	{
		const FGameplayAbilitySpecHandle& Given = Removed.GrantedAbilityHandles[Index];
		// A handle without a matching definition is treated as cancel immediately, so its ability
		// is still taken away.
		const EGameplayEffectGrantedAbilityRemovePolicy Policy = Def->GrantedAbilities.IsValidIndex(Index)
			? Def->GrantedAbilities[Index].RemovalPolicy : EGameplayEffectGrantedAbilityRemovePolicy::CancelAbilityImmediately;
		FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Given);
		if (!Spec || Policy == EGameplayEffectGrantedAbilityRemovePolicy::DoNothing)
		{
			continue;
		}
		// A running ability is only marked here, so it can finish first. An idle one under the
		// same policy has no end to wait for and is cleared below.
		if (Policy == EGameplayEffectGrantedAbilityRemovePolicy::RemoveAbilityOnEnd && Spec->IsActive())
		{
			Spec->RemoveAfterActivation = true;
			continue;
		}
		ClearAbility(Given);
	}
}

void UAbilitySystemComponent::OnActiveEffectDurationExpired(int32 Handle)
{
	InternalRemoveActiveGameplayEffect(Handle);
}

void UAbilitySystemComponent::OnActiveEffectPeriod(int32 Handle)
{
	// The timer carries the effect's number, not a pointer, so a call for an effect that is
	// already gone finds nothing and returns.
	const FActiveGameplayEffect* Active = FindActiveEffect(Handle);
	if (!Active)
	{
		return;
	}
	// A copy: an execution's handlers may apply or remove effects.
	const FGameplayEffectSpec Spec = Active->Spec;
	ExecuteGameplayEffect(Spec);
}

bool UAbilitySystemComponent::RemoveActiveGameplayEffect(FActiveGameplayEffectHandle Handle, int32 StacksToRemove)
{
	(void)StacksToRemove;
	return Handle.IsValid() && InternalRemoveActiveGameplayEffect(Handle.GetHandle());
}

bool UAbilitySystemComponent::InternalRemoveActiveGameplayEffect(int32 Handle)
{
	const int32 Index = ActiveGameplayEffects.IndexOfByPredicate([Handle](const FActiveGameplayEffect& Effect) { return Effect.Handle.GetHandle() == Handle; });
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Out of the list first, so whatever the handlers below do sees it gone.
	FActiveGameplayEffect Removed = MoveTemp(ActiveGameplayEffects[Index]);
	ActiveGameplayEffects.RemoveAt(Index);
	Removed.bIsPendingRemove = true;
	// The period timer repeats until it is cleared, and an effect removed early still has its
	// duration timer pending.
	if (FTimerManager* TimerManager = GetEffectTimerManager())
	{
		TimerManager->ClearTimer(Removed.DurationHandle);
		TimerManager->ClearTimer(Removed.PeriodHandle);
	}

	if (const UGameplayEffect* Def = Removed.Spec.Def)
	{
		for (const FGameplayModifierInfo& Modifier : Def->Modifiers)
		{
			TArray<FAggregatorMod>* Mods = AttributeAggregators.Find(Modifier.Attribute);
			// The first modifier on an attribute takes out all of this effect's entries there, so
			// further modifiers on it find none and skip the evaluation. Periodic effects filed no
			// entries at all.
			if (!Mods || Mods->RemoveAll([Handle](const FAggregatorMod& Mod) { return Mod.Handle == Handle; }) == 0)
			{
				continue;
			}
			if (UAttributeSet* Set = FindAttributeSetForAttribute(Modifier.Attribute))
			{
				// Evaluated from the base, not by subtracting: base 100 with +20 and +5 stands at
				// 125, and removing the +20 gives 105.
				UpdateAttributeCurrentValue(Modifier.Attribute, Set, nullptr, &Removed.Spec);
			}
		}
	}
	GameplayTagCountContainer.UpdateTagCount(Removed.GrantedTags, -1);
	RemoveAbilitiesOfRemovedEffect(Removed);
	OnAnyGameplayEffectRemoved.Broadcast(Removed);
	return true;
}

int32 UAbilitySystemComponent::RemoveActiveEffects(const FGameplayEffectQuery& Query, int32 StacksToRemove)
{
	int32 NumRemoved = 0;
	// The loop runs over a separate list of handles, so removals do not disturb it. An effect that
	// a handler has already removed is not counted.
	for (const FActiveGameplayEffectHandle& Handle : GetActiveEffects(Query))
	{
		NumRemoved += RemoveActiveGameplayEffect(Handle, StacksToRemove) ? 1 : 0;
	}
	return NumRemoved;
}

int32 UAbilitySystemComponent::RemoveActiveEffectsWithTags(const FGameplayTagContainer& Tags)
{
	// An empty container removes nothing; that is settled before a query is made.
	return Tags.IsEmpty() ? 0 : RemoveActiveEffects(FGameplayEffectQuery::MakeQuery_MatchAnyEffectTags(Tags));
}

int32 UAbilitySystemComponent::RemoveActiveEffectsWithGrantedTags(const FGameplayTagContainer& Tags)
{
	return Tags.IsEmpty() ? 0 : RemoveActiveEffects(FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(Tags));
}

TArray<FActiveGameplayEffectHandle> UAbilitySystemComponent::GetActiveEffects(const FGameplayEffectQuery& Query) const
{
	TArray<FActiveGameplayEffectHandle> Handles;
	for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
	{
		if (Query.Matches(Effect))
		{
			Handles.Add(Effect.Handle);
		}
	}
	return Handles;
}

TArray<TPair<float, float>> UAbilitySystemComponent::GetActiveEffectsTimeRemainingAndDuration(const FGameplayEffectQuery& Query) const
{
	TArray<TPair<float, float>> Result;
	const FTimerManager* TimerManager = GetEffectTimerManager();
	for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
	{
		if (Query.Matches(Effect))
		{
			// Entries follow the order of ActiveGameplayEffects, so the time and duration lists
			// made from this result match by index as long as the effects do not change between
			// the calls.
			Result.Add(TPair<float, float>(Effect.GetTimeRemaining(TimerManager), Effect.GetDuration()));
		}
	}
	return Result;
}

TArray<float> UAbilitySystemComponent::GetActiveEffectsTimeRemaining(const FGameplayEffectQuery& Query) const
{
	TArray<float> Result;
	for (const TPair<float, float>& Entry : GetActiveEffectsTimeRemainingAndDuration(Query))
	{
		Result.Add(Entry.Key);
	}
	return Result;
}

TArray<float> UAbilitySystemComponent::GetActiveEffectsDuration(const FGameplayEffectQuery& Query) const
{
	TArray<float> Result;
	for (const TPair<float, float>& Entry : GetActiveEffectsTimeRemainingAndDuration(Query))
	{
		Result.Add(Entry.Value);
	}
	return Result;
}

const FActiveGameplayEffect* UAbilitySystemComponent::GetActiveGameplayEffect(FActiveGameplayEffectHandle Handle) const
{
	return FindActiveEffect(Handle.GetHandle());
}

const UGameplayEffect* UAbilitySystemComponent::GetGameplayEffectDefForHandle(FActiveGameplayEffectHandle Handle) const
{
	const FActiveGameplayEffect* Effect = FindActiveEffect(Handle.GetHandle());
	return Effect ? Effect->Spec.Def.Get() : nullptr;
}

FActiveGameplayEffect* UAbilitySystemComponent::FindActiveEffect(int32 Handle)
{
	// Shares the const search. The component itself is not const here, so casting the result back
	// is allowed. The pointer is good only until the effects array changes.
	return const_cast<FActiveGameplayEffect*>(static_cast<const UAbilitySystemComponent*>(this)->FindActiveEffect(Handle));
}

const FActiveGameplayEffect* UAbilitySystemComponent::FindActiveEffect(int32 Handle) const
{
	// INDEX_NONE stands for no effect, so it is answered without a search.
	if (Handle == INDEX_NONE)
	{
		return nullptr;
	}
	for (const FActiveGameplayEffect& Effect : ActiveGameplayEffects)
	{
		if (Effect.Handle.GetHandle() == Handle)
		{
			return &Effect;
		}
	}
	return nullptr;
}

FTimerManager* UAbilitySystemComponent::GetEffectTimerManager() const
{
	UWorld* World = GetWorld();
	// Null without a world, which callers have to check before they set or clear timers.
	return World ? &World->GetTimerManager() : nullptr;
}

void UAbilitySystemComponent::StopActiveEffectTimers()
{
	FTimerManager* TimerManager = GetEffectTimerManager();
	if (!TimerManager)
	{
		return;
	}
	// Only the timers stop. The effects stay listed, and their modifiers and tags are not undone.
	for (FActiveGameplayEffect& Effect : ActiveGameplayEffects)
	{
		TimerManager->ClearTimer(Effect.DurationHandle);
		TimerManager->ClearTimer(Effect.PeriodHandle);
	}
	// Also clears timers bound to this component that no listed effect holds a handle to.
	TimerManager->ClearAllTimersForObject(this);
}
