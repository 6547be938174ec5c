/*
 * Prepares the owner's attributes, effects and abilities, and passes ability events on to
 * listeners. InitializeComponent creates the attribute set, binds the skill levels and applies
 * effects; BeginPlay grants abilities afterwards, so it can see those an effect has granted. Later
 * level changes arrive in OnSkillLevelChanged, which applies perk effects from the skill table.
 * The input methods send an id to the abilities first and, except for Slomo, broadcast it next;
 * UMyGameplayAbility relies on those broadcasts to know whether its button is held.
 */
#include "Player/Abilities/MyAbilitySystemComponent.h"

#include "Abilities/GameplayAbility.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Progression/SkillsBranch.h"

DEFINE_LOG_CATEGORY(LogMyAbilitySystem);

UMyAbilitySystemComponent::UMyAbilitySystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMyAbilitySystemComponent::InitializeComponent()
{
	Super::InitializeComponent();

	// The set has to exist before anything below: the bindings watch its attributes and the
	// default effect writes to them.
	GetOrCreateAttributeSubobject(UAttributeSetBase::StaticClass());

	// Bound before the default attributes go on, so levels they set above 0 grant their perks.
	const FGameplayAttribute Levels[] = {
		UAttributeSetBase::GetWeaponsLevelAttribute(),
		UAttributeSetBase::GetArmorLevelAttribute(),
		UAttributeSetBase::GetVisionLevelAttribute(),
		UAttributeSetBase::GetTechnologyLevelAttribute(),
		UAttributeSetBase::GetDeductionLevelAttribute(),
		UAttributeSetBase::GetExplosivesLevelAttribute(),
		UAttributeSetBase::GetFocusLevelAttribute(),
		UAttributeSetBase::GetHealingLevelAttribute(),
		UAttributeSetBase::GetSpeechLevelAttribute(),
	};
	// Ties the list to the handle array, so adding a level without enlarging the array fails to
	// compile instead of writing past its end.
	static_assert(UE_ARRAY_COUNT(Levels) == UE_ARRAY_COUNT(SkillLevelChangedHandles));
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Levels)); ++Index)
	{
		// The levels share one handler, which tells them apart by the attribute in the change
		// data.
		SkillLevelChangedHandles[Index] = GetGameplayAttributeValueChangeDelegate(Levels[Index]).AddUObject(this, &UMyAbilitySystemComponent::OnSkillLevelChanged);
	}

	// The defaults go first so that the initial effects work on the starting values.
	ApplyDefaultAttributes();
	ActivateInitialEffects();
}

void UMyAbilitySystemComponent::BeginPlay()
{
	Super::BeginPlay();
	GiveInitialAbilities();

	TArray<FString> Given;
	for (const FGameplayAbilitySpec& Spec : GetActivatableAbilities())
	{
		if (Spec.Ability)
		{
			// A spec without an input is logged by class name alone; one on input 3 gets " (input
			// 3)" after the name.
			Given.Add(Spec.InputID == INDEX_NONE ? Spec.Ability->GetClass()->GetName()
				: FString::Printf(TEXT("%s (input %d)"), *Spec.Ability->GetClass()->GetName(), Spec.InputID));
		}
	}
	if (!Given.IsEmpty())
	{
		UE_LOG(LogMyAbilitySystem, Display, TEXT("%s has the abilities %s"), GetOwner() ? *GetOwner()->GetName() : TEXT("(no owner)"), *FString::Join(Given, TEXT(", ")));
	}
}

void UMyAbilitySystemComponent::OnGiveAbility(FGameplayAbilitySpec& AbilitySpec)
{
	// The ability's own handling may give or clear abilities and move the spec: keep the handle.
	const FGameplayAbilitySpecHandle Handle = AbilitySpec.Handle;
	Super::OnGiveAbility(AbilitySpec);
	AbilityAddedDelegate.Broadcast(Handle);
}

void UMyAbilitySystemComponent::ApplyEffectClassToSelf(TSubclassOf<UGameplayEffect> EffectClass, float Level)
{
	// The class default object serves as the effect's definition, so no instance is created. A
	// null class is ignored, which lets callers pass empty array entries.
	const UGameplayEffect* Effect = EffectClass ? EffectClass->GetDefaultObject<UGameplayEffect>() : nullptr;
	if (Effect)
	{
		ApplyGameplayEffectToSelf(Effect, Level, MakeEffectContext());
	}
}

void UMyAbilitySystemComponent::ActivateInitialEffects()
{
	// Loops over a copy because applying an effect can run code that alters InitialEffects, and
	// resizing an array during a ranged loop is not allowed.
	for (const TSubclassOf<UGameplayEffect>& EffectClass : TArray<TSubclassOf<UGameplayEffect>>(InitialEffects))
	{
		ApplyEffectClassToSelf(EffectClass, 1.f);
	}
}

void UMyAbilitySystemComponent::ActivateMissingInitialEffects()
{
	for (const TSubclassOf<UGameplayEffect>& EffectClass : TArray<TSubclassOf<UGameplayEffect>>(InitialEffects))
	{
		const UGameplayEffect* Effect = EffectClass ? EffectClass->GetDefaultObject<UGameplayEffect>() : nullptr;
		// An instant effect leaves nothing active, so the query below would find none and apply it
		// a second time.
		if (!Effect || Effect->DurationPolicy == EGameplayEffectDurationType::Instant)
		{
			continue;
		}
		FGameplayEffectQuery Query;
		Query.EffectDefinition = EffectClass;
		// The query matches on the effect class alone, so an active instance counts whatever its
		// level or source.
		if (GetActiveEffects(Query).IsEmpty())
		{
			ApplyEffectClassToSelf(EffectClass, 1.f);
		}
	}
}

void UMyAbilitySystemComponent::ApplyDefaultAttributes()
{
	UClass* EffectClass = DefaultAttributes.Get();
	// With no class set, the attributes simply keep the values the set was created with.
	if (EffectClass && EffectClass->IsChildOf(UGameplayEffect::StaticClass()))
	{
		ApplyEffectClassToSelf(EffectClass, 1.f);
	}
}

UAttributeSetBase* UMyAbilitySystemComponent::GetAttributeSetBase() const
{
	// The component owns its sets; the engine only hands them out read-only.
	return const_cast<UAttributeSetBase*>(GetSet<UAttributeSetBase>());
}

void UMyAbilitySystemComponent::GiveInitialAbilities()
{
	// A copy again, since GiveAbility runs ability code and broadcasts to listeners that could
	// change the array.
	for (const TSoftClassPtr<UGameplayAbility>& Entry : TArray<TSoftClassPtr<UGameplayAbility>>(InitialAbilities))
	{
		// Only what is in memory already: nothing is loaded for it.
		UClass* AbilityClass = Entry.Get();
		if (!AbilityClass || !AbilityClass->IsChildOf(UGameplayAbility::StaticClass()))
		{
			continue;
		}
		// Already given (by an effect that grants it with its input id): a second instance would
		// answer every input, tag and event twice.
		if (FindAbilitySpecFromClass(AbilityClass))
		{
			continue;
		}
		const UGameplayAbility* Definition = AbilityClass->GetDefaultObject<UGameplayAbility>();
		// INDEX_NONE means PressInputID cannot reach this ability. The level comes from the class
		// defaults, and the last argument records this component as the source object.
		GiveAbility(FGameplayAbilitySpec(AbilityClass, Definition->GetAbilityLevel(), INDEX_NONE, this));
	}
}

bool UMyAbilitySystemComponent::CanShowUnavailableOptionsAsGrayedOut() const
{
	return HasMatchingGameplayTag(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);
}

void UMyAbilitySystemComponent::BroadcastAbilityActivated(UGameplayAbility* Ability, bool bSuccess)
{
	// UMyGameplayAbility calls this with true from ActivateAbility and with false from
	// ActivationFailed.
	AbilityActivatedDelegate.Broadcast(Ability, bSuccess);
}

void UMyAbilitySystemComponent::BroadcastAbilityRemoved(const FGameplayAbilitySpec& AbilitySpec)
{
	// Listeners get the handle only, as the spec itself is on its way out.
	AbilityRemovedDelegate.Broadcast(AbilitySpec.Handle);
}

// ---- Skill levels ----

void UMyAbilitySystemComponent::OnSkillLevelChanged(const FOnAttributeChangeData& Data)
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = GameState ? GameState->DataTableStore.Get() : nullptr;
	const UDataTable* SkillTree = Store ? Store->SkillTree.Get() : nullptr;
	// Without the skill table the change is dropped and not queued, so its perks are not granted
	// later by this call.
	if (!SkillTree)
	{
		return;
	}
	// The attribute's name doubles as the row name. The final false keeps a level without a row
	// from logging a warning.
	const FSkillsBranch* Branch = SkillTree->FindRow<FSkillsBranch>(FName(*Data.Attribute.GetName()), TEXT("UMyAbilitySystemComponent::OnSkillLevelChanged"), false);
	if (!Branch)
	{
		return;
	}
	// A perk effect may change the table's rows or the levels again: work from a copy.
	const TMap<int32, FGameplayEffectsForSkillLevel> Perks = Branch->PerksForSkillLevel;
	for (const TPair<int32, FGameplayEffectsForSkillLevel>& Entry : Perks)
	{
		const float Key = float(Entry.Key);
		// The old level is excluded and the new one included. Going from 1 to 3 grants keys 2 and
		// 3 but not 1 again; going from 3 down to 1 matches no key and takes nothing away.
		// Climbing back to 3 grants 2 and 3 once more.
		if (Data.OldValue < Key && Key <= Data.NewValue)
		{
			for (const TSubclassOf<UGameplayEffect>& EffectClass : Entry.Value.GameplayEffects)
			{
				// The effect level is the level reached, not the key: on a jump from 1 to 3 the
				// perk of key 2 is applied at level 3.
				ApplyEffectClassToSelf(EffectClass, Data.NewValue);
			}
		}
	}
}

// ---- The ability inputs ----

void UMyAbilitySystemComponent::DashInputPressed()
{
	// The abilities hear the press first, so a press that fails to activate is reported through
	// ActivationFailed before PressedWhileInactive records it.
	PressInputID(DashInputId);
	AbilityInputPressedDelegate.Broadcast(DashInputId);
}

void UMyAbilitySystemComponent::DashInputReleased()
{
	ReleaseInputID(DashInputId);
	// Ends the held state in UMyGameplayAbility; without it a button let go during the cooldown
	// would still count as held.
	AbilityInputReleasedDelegate.Broadcast(DashInputId);
}

void UMyAbilitySystemComponent::ShockWaveInputPressed()
{
	PressInputID(ShockWaveInputId);
	AbilityInputPressedDelegate.Broadcast(ShockWaveInputId);
}

void UMyAbilitySystemComponent::ShockWaveInputReleased()
{
	ReleaseInputID(ShockWaveInputId);
	AbilityInputReleasedDelegate.Broadcast(ShockWaveInputId);
}

void UMyAbilitySystemComponent::SlomoInputPressed()
{
	// With no broadcast, PressedWhileInactive does not run for this press, so OnCooldownReady gets
	// nothing to replay from it.
	PressInputID(SlomoInputId);
}

void UMyAbilitySystemComponent::ShieldInputPressed()
{
	PressInputID(ShieldInputId);
	AbilityInputPressedDelegate.Broadcast(ShieldInputId);
}

void UMyAbilitySystemComponent::ShieldInputReleased()
{
	ReleaseInputID(ShieldInputId);
	// Must carry the same id as the press, because listeners match on it to clear what the press
	// set.
	AbilityInputReleasedDelegate.Broadcast(ShieldInputId);
}
