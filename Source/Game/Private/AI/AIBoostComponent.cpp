/*
 * Switches a damage and timing boost on the rifles of a list of ally pawns and shows an icon on
 * each of them. BeginPlay binds to the owner's activation and death and to the allies' deaths. The
 * owner's events all go through SetBoostActive, which compares the wanted state with bBoostActive
 * before it walks the list, while an ally's death takes just that ally out. CreatedIcons remembers
 * the icons made here so that the owner's death can destroy them.
 */
#include "AI/AIBoostComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Pawn.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Sound/SoundBase.h"
#include "Weapons/Firearms/AIRifle.h"

UAIBoostComponent::UAIBoostComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIBoostComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAIBoostComponent::OnOwnerDeath);
	}
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Owner))
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UAIBoostComponent::OnActivatedOwner);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UAIBoostComponent::OnDeactivatedOwner);
		// A binding made now hears only later broadcasts, so an owner that is already active has
		// to be caught here.
		if (Activation->IsOwnerActive())
		{
			SetBoostActive(true);
		}
	}
	for (const TWeakObjectPtr<APawn>& Ally : AlliesToBoost)
	{
		if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Ally.Get()))
		{
			Health->OnDeath.AddUniqueDynamic(this, &UAIBoostComponent::OnAllyDeath);
		}
	}
}

void UAIBoostComponent::ApplyToRifle(APawn* Ally, bool bBoost) const
{
	const UAIWeaponComponent* Weapons = GetComponentByNameOrClass<UAIWeaponComponent>(Ally);
	// The boost goes to the weapon held at this moment; an ally holding something other than an
	// AAIRifle is left alone.
	if (AAIRifle* Rifle = Weapons != nullptr ? Cast<AAIRifle>(Weapons->GetCurrentWeapon()) : nullptr)
	{
		Rifle->ApplyBoost(bBoost, DamageBoostMultiplier, BoostedBurstTimeMinMaxMultiplier, BoostedIdleTimeMinMaxMultiplier);
	}
}

void UAIBoostComponent::SetBoostActive(bool bActive)
{
	if (bActive == bBoostActive)
	{
		return;
	}
	for (const TWeakObjectPtr<APawn>& AllyRef : AlliesToBoost)
	{
		APawn* Ally = AllyRef.Get();
		if (Ally == nullptr)
		{
			continue;
		}
		ApplyToRifle(Ally, bActive);
		// An icon component already on the ally is reused, so switching off and on again does not
		// pile up icons. It is not added to CreatedIcons here, so an icon the ally brought itself
		// outlives the booster.
		if (UIconWidgetComponent* Icon = GetComponentByNameOrClass<UIconWidgetComponent>(Ally))
		{
			Icon->SetWidgetClass(GroupIcon);
			Icon->SetIconVisible(bActive);
			continue;
		}
		UIconWidgetComponent* Icon = NewObject<UIconWidgetComponent>(Ally);
		Icon->SetWidgetClass(GroupIcon);
		if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Ally))
		{
			Icon->AttachToComponent(Mesh,
				FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepRelative, false),
				SocketToAttachIcon);
		}
		// Registering on an actor already in play also begins play for the component, so these
		// settings have to be in place before that call.
		Icon->SetWidgetSpace(EWidgetSpace::Screen);
		Icon->WidgetDrawSize = IconWidgetSize;
		Icon->SetDrawSize(IconWidgetSize);
		Icon->RelativeSocket = SocketToAttachIcon;
		Icon->OffsetLocation = IconWidgetOffset;
		Icon->bVisibleAtStart = bActive;
		Icon->RegisterComponent();
		Icon->SetIconVisible(bActive);
		CreatedIcons.Add(Icon);
	}
	bBoostActive = bActive;
}

void UAIBoostComponent::OnActivatedOwner(AActor* /*Actor*/)
{
	SetBoostActive(true);
}

void UAIBoostComponent::OnDeactivatedOwner(AActor* /*Actor*/)
{
	SetBoostActive(false);
}

void UAIBoostComponent::OnOwnerDeath(APawn* /*Pawn*/)
{
	// Switching off comes before the icons are destroyed, because it can itself create one for an
	// ally that had none, and the loop below then clears that one too.
	SetBoostActive(false);
	if (APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0))
	{
		if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Player); Mesh != nullptr && NerfSound != nullptr)
		{
			UGameplayStatics::SpawnSoundAttached(NerfSound, Mesh, SocketToAttachSound, FVector::ZeroVector, FRotator::ZeroRotator,
				EAttachLocation::SnapToTarget, false, 1.f, 1.f, 0.f, nullptr, nullptr, true);
		}
	}
	for (const TWeakObjectPtr<UIconWidgetComponent>& Icon : CreatedIcons)
	{
		if (UIconWidgetComponent* Created = Icon.Get())
		{
			Created->DestroyComponent();
		}
	}
	CreatedIcons.Reset();
}

void UAIBoostComponent::OnAllyDeath(APawn* Pawn)
{
	ApplyToRifle(Pawn, false);
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Pawn))
	{
		Health->OnDeath.RemoveDynamic(this, &UAIBoostComponent::OnAllyDeath);
	}
	// With the pawn off the list, later switches no longer touch it.
	AlliesToBoost.RemoveAll([Pawn](const TWeakObjectPtr<APawn>& Ally) { return Ally.Get() == Pawn; });
}
