/*
 * Drives one tracked VR hand: pointing, gripping, holding, teleporting and melee. Tick first picks
 * the actor the hand points at, then draws the beams from that result, and runs the teleport aim
 * only while it is switched on. A grip press uses up the candidate that Tick left behind, and may
 * pass an item between the two hands through the shared hands manager. Teleporting runs from a
 * request through aiming in Tick to a fade, with the move itself done by a timer once the screen
 * is black. Damage values changed on a held item are remembered here and must be put back before
 * the item changes hands.
 */
#include "Player/VR/VRMotionController.h"

#include "Camera/PlayerCameraManager.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/MaterialBillboardComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Components/WidgetInteractionComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HeadMountedDisplay/MotionControllerComponent.h"
#include "Interaction/InteractiveActorInfo.h"
#include "Interaction/InteractiveComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Materials/MaterialInstance.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "TimerManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

namespace VRMotionControllerPrivate
{
// An actor with this tag is not picked up by AttachWeapon or AttachGrenade, and a grip on it goes
// to OnTryOnGripAction instead.
const FName NoVRModeTag(TEXT("NoVRMode"));
// Read from components on the teleport path: a sensitive one stops the player at the point of
// impact, an insensitive one is passed in silence, and an untagged one is notified but does not
// stop the move.
const FName TeleportSensitiveTag(TEXT("VRTeleportSensitive"));
const FName TeleportInsensitiveTag(TEXT("VRTeleportInsensitive"));
// Widget ranges do not follow InteractionDistanceUI once a menu decides them.
constexpr float MenuInteractionRange = 200.0f;

TArray<TEnumAsByte<EObjectTypeQuery>> WorldStaticOnly()
{
	return { UEngineTypes::ConvertToObjectType(ECC_WorldStatic) };
}

// Activation is switched only on a change, so a beam that is already running is not restarted by
// the calls made every frame. A null beam is ignored.
void ShowBeam(UParticleSystemComponent* Beam, bool bShow)
{
	if (!Beam)
	{
		return;
	}
	if (bShow)
	{
		if (!Beam->IsActive())
		{
			Beam->Activate();
		}
	}
	else if (Beam->IsActive())
	{
		Beam->Deactivate();
	}
	Beam->SetVisibility(bShow);
}
}

using namespace VRMotionControllerPrivate;

AVRMotionController::AVRMotionController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;

	Scene = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
	SetRootComponent(Scene);
	VRMotionOriginComponent = CreateDefaultSubobject<USceneComponent>(TEXT("VRMotionOriginComponent"));
	VRMotionOriginComponent->SetupAttachment(Scene);

	HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HandMesh"));
	HandMesh->SetupAttachment(VRMotionOriginComponent);
	HandDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("HandDirection"));
	HandDirection->SetupAttachment(VRMotionOriginComponent);
	VRWidgetInteraction = CreateDefaultSubobject<UWidgetInteractionComponent>(TEXT("VRWidgetInteraction"));
	VRWidgetInteraction->SetupAttachment(VRMotionOriginComponent);
	// The same channel as the pointing trace in UpdateInteractionCandidate.
	VRWidgetInteraction->TraceChannel = ECC_GameTraceChannel18;
	VRWidgetInteraction->InteractionDistance = InteractionDistanceUI;
	VRWidgetInteraction->bEnableHitTesting = true;

	// The beams are placed in world space every frame, so they hang from nothing.
	InteractionBeamParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("InteractionBeamParticle"));
	TargetBeamPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("InteractionBeamPoint"));
	TargetBeamPoint->SetupAttachment(InteractionBeamParticle);
	InteractionUIBeamParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("InteractionUIBeamParticle"));
	TargetUIBeamPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("InteractionUIBeamPoint"));
	TargetUIBeamPoint->SetupAttachment(InteractionUIBeamParticle);
	TeleportBeamParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("TeleportBeamParticle"));
	TeleportTargetPointMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TeleportTargetPointMesh"));
	TeleportTargetPointMesh->SetupAttachment(TeleportBeamParticle);
	for (UParticleSystemComponent* Beam : { InteractionBeamParticle.Get(), InteractionUIBeamParticle.Get(), TeleportBeamParticle.Get() })
	{
		// ShowBeam starts them on demand.
		Beam->bAutoActivate = false;
		Beam->SetVisibility(false);
	}
	TargetBeamPoint->SetVisibility(false);
	TargetUIBeamPoint->SetVisibility(false);
	// Menus are used while the game is paused.
	InteractionUIBeamParticle->PrimaryComponentTick.bTickEvenWhenPaused = true;
	TargetBeamPoint->PrimaryComponentTick.bTickEvenWhenPaused = true;
	TargetUIBeamPoint->PrimaryComponentTick.bTickEvenWhenPaused = true;
	TeleportBeamParticle->PrimaryComponentTick.bTickEvenWhenPaused = true;

	MeleeGrabTrigger = CreateDefaultSubobject<USphereComponent>(TEXT("MeleeWeaponTrigger"));
	MeleeGrabTrigger->SetupAttachment(HandMesh);
	// The damage radius doubles as the reach for drawing the melee weapon, so a change to its
	// default alters both.
	MeleeGrabTrigger->InitSphereRadius(MeleeDamageRadius);
	MeleeGrabTrigger->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	MeleeGrabTrigger->SetCollisionResponseToAllChannels(ECR_Ignore);
	// Only WorldDynamic components overlap this sphere, so the body trigger tested in
	// OnGripInteract has to be of that object type.
	MeleeGrabTrigger->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);

	VRMeleeWeapon = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MeleeWeaponMesh"));
	VRMeleeWeapon->SetupAttachment(HandMesh);
	VRMeleeWeapon->SetVisibility(false);
	// The overlap responses below are set up once; drawing the weapon then only has to switch
	// collision to QueryOnly, and hiding it switches back.
	VRMeleeWeapon->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	VRMeleeWeapon->SetCollisionResponseToAllChannels(ECR_Ignore);
	VRMeleeWeapon->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	VRMeleeWeapon->SetCollisionResponseToChannel(ECC_PhysicsBody, ECR_Overlap);
	VRMeleeWeapon->SetCollisionResponseToChannel(ECC_Destructible, ECR_Overlap);
	VRMeleeWeapon->SetGenerateOverlapEvents(true);

	InteractionIconBillboard = CreateDefaultSubobject<UMaterialBillboardComponent>(TEXT("InteractionIconMaterial"));
	InteractionIconBillboard->SetupAttachment(Scene);
	InteractionIconBillboard->SetVisibility(false);
}

void AVRMotionController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (VRMeleeWeapon && HandMesh)
	{
		// The constructor attached the mesh to the hand without a socket; here it snaps to the
		// socket and takes its scale too.
		VRMeleeWeapon->AttachToComponent(HandMesh, FAttachmentTransformRules::SnapToTargetIncludingScale, MeleeHandSocket);
		VRMeleeWeapon->OnComponentBeginOverlap.AddDynamic(this, &AVRMotionController::OnMeleeWeaponBeginOverlap);
	}
}

void AVRMotionController::OnSpawnedSetup_Implementation(EControllerHand Side, FVector Scale, UVRHandsManagerComponent* Manager)
{
	// Without a manager the side, the manager and the scale keep their earlier values, but the
	// owner lookups below still run.
	if (Manager)
	{
		HandSide = Side;
		HandsManager = Manager;
		if (HandMesh)
		{
			HandMesh->SetWorldScale3D(Scale);
		}
	}
	if (HandSide == EControllerHand::Right && VRWidgetInteraction)
	{
		// Each hand needs its own pointer index, or widgets would take both hands for one pointer;
		// the left hand keeps the default.
		VRWidgetInteraction->PointerIndex = 1;
	}
	if (AActor* Owner = GetOwner())
	{
		// Either lookup may find nothing; the code that uses these pointers checks them each time.
		OwnerCharacterMovement = Owner->FindComponentByClass<UCharacterMovementComponent>();
		OwnerWeaponComponent = Owner->FindComponentByClass<UWeaponComponent>();
	}
}

void AVRMotionController::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	// The order matters: both beam updates read state that should belong to this frame, and the
	// interaction beam draws to the impact point found here.
	UpdateInteractionCandidate();
	UpdateInteractionBeam();
	UpdateInteractionBeamUI();
	if (TeleportState == ETeleportState::TS_Deactivated)
	{
		return;
	}
	// The result describes PendingTeleportTarget, the newest aim, while TeleportLocation is the
	// smoothed point that is drawn and later travelled to.
	bCanTeleport = ComputeTeleportTarget(TeleportMaxHeightJump, PendingTeleportTarget);
	if (TeleportState == ETeleportState::TS_Requested)
	{
		// The first frame of an aim jumps straight to the target; otherwise the marker would glide
		// in from wherever the last teleport ended.
		TeleportLocation = PendingTeleportTarget;
	}
	const UWorld* World = GetWorld();
	const float FrameTime = World ? World->GetDeltaSeconds() : DeltaTime;
	// Constant speed, not easing: at a speed of 1000 and a frame of 0.02 s the marker moves at
	// most 20 units.
	TeleportLocation = FMath::VInterpConstantTo(TeleportLocation, PendingTeleportTarget, FrameTime, TeleportInterpolationSpeed);
	UpdateTeleportBeam();
	UpdateTeleportColor(bCanTeleport);
	TeleportState = ETeleportState::TS_Activated;
}

// Null without a manager, so callers check the result.
AVRMotionController* AVRMotionController::GetOtherHand() const
{
	return HandsManager ? HandsManager->GetOppositeHand(this) : nullptr;
}

// An owner without a movement component counts as not falling.
bool AVRMotionController::IsOwnerFalling() const
{
	const UCharacterMovementComponent* Movement = OwnerCharacterMovement.Get();
	return Movement && Movement->IsFalling();
}

// ---- Pointing ----

bool AVRMotionController::UpdateInteractionCandidate_Implementation()
{
	// Each failed check goes through here, so a stale candidate from an earlier frame can't be
	// gripped.
	auto ClearCandidate = [this]
	{
		InteractionCandidate = nullptr;
		InteractionImpactPoint = FVector::ZeroVector;
		return false;
	};
	if (!VRMotionOriginComponent || !VRWidgetInteraction || !HandsManager || !HandDirection)
	{
		return ClearCandidate();
	}
	// A hand that is busy points at nothing: melee weapon drawn, item held, a widget under the
	// pointer, or interaction switched off in the manager.
	if ((VRMeleeWeapon && VRMeleeWeapon->IsVisible()) || HeldItem || VRWidgetInteraction->IsOverInteractableWidget() || !HandsManager->bEnableHandsInteraction)
	{
		return ClearCandidate();
	}

	// The other hand is left out of this list on purpose of the hand-over below, which needs the
	// trace to hit it.
	const TArray<AActor*> Ignored = { GetOwner(), this };
	const ETraceTypeQuery Channel = UEngineTypes::ConvertToTraceType(ECC_GameTraceChannel18);
	const FVector Start = HandDirection->GetComponentLocation();
	const FVector End = Start + HandDirection->GetForwardVector() * InteractionDistance;
	FHitResult Hit;
	if (!UKismetSystemLibrary::LineTraceSingle(this, Start, End, Channel, false, Ignored, EDrawDebugTrace::None, Hit, true))
	{
		return ClearCandidate();
	}
	if (bUseAdditionalSphereTraceCheck)
	{
		// A thin beam misses small things; the actor nearest the pointed spot wins.
		TArray<FHitResult> Around;
		UKismetSystemLibrary::SphereTraceMulti(this, Hit.ImpactPoint, Hit.ImpactPoint, InteractionRadius, Channel, false, Ignored, EDrawDebugTrace::None, Around, true);
		const FVector Spot = Hit.ImpactPoint;
		// Distances are measured to actor origins, not to the surfaces hit. A first hit without an
		// actor starts at the maximum, so the first actor found around it wins; on a tie the
		// earlier choice stays.
		double BestDistance = Hit.GetActor() ? FVector::DistSquared(Hit.GetActor()->GetActorLocation(), Spot) : TNumericLimits<double>::Max();
		FHitResult Best = Hit;
		for (const FHitResult& Other : Around)
		{
			const AActor* OtherActor = Other.GetActor();
			if (!OtherActor)
			{
				continue;
			}
			const double Distance = FVector::DistSquared(OtherActor->GetActorLocation(), Spot);
			if (Distance < BestDistance)
			{
				BestDistance = Distance;
				Best = Other;
			}
		}
		Hit = Best;
	}

	AActor* HitActor = Hit.GetActor();
	// Widgets belong to the widget pointer, and while a menu is open no world actor may be chosen.
	if (Cast<UWidgetComponent>(Hit.GetComponent()) || HandsManager->GetCurrentActiveUI() != EActiveUI::AU_None || !HitActor)
	{
		return ClearCandidate();
	}
	bool bCandidate = false;
	for (const UInteractiveComponent* Interactive : FInteractiveActorInfo(HitActor).InteractiveComponents)
	{
		if (Interactive && Interactive->CanInteract())
		{
			bCandidate = true;
			break;
		}
	}
	if (!bCandidate)
	{
		// An actor with nothing to interact with still counts if it is the other hand holding an
		// item, this hand is empty and the two are close enough. GripInteract then takes the item
		// over.
		const AVRMotionController* Other = GetOtherHand();
		bCandidate = Other && HitActor == Other && Other->HeldItem && !HeldItem
			&& FVector::Dist(Hit.ImpactPoint, VRMotionOriginComponent->GetComponentLocation()) <= InteractionBetweenHandsDistance;
	}
	if (!bCandidate)
	{
		return ClearCandidate();
	}
	InteractionCandidate = HitActor;
	InteractionImpactPoint = Hit.ImpactPoint;
	return true;
}

void AVRMotionController::UpdateInteractionBeam_Implementation()
{
	const bool bPointingAtWidget = VRWidgetInteraction && VRWidgetInteraction->IsOverInteractableWidget();
	// The beam gives way to a held item, to the teleport beam and to the widget beam.
	if (!InteractionCandidate || HeldItem || TeleportState != ETeleportState::TS_Deactivated || bPointingAtWidget)
	{
		ShowBeam(InteractionBeamParticle, false);
		TargetBeamPoint->SetVisibility(false);
		InteractionIconBillboard->SetVisibility(false);
		return;
	}
	ShowBeam(InteractionBeamParticle, true);
	InteractionBeamParticle->SetBeamSourcePoint(0, HandDirection->GetComponentLocation(), 0);
	InteractionBeamParticle->SetBeamTargetPoint(0, InteractionImpactPoint, 0);
	TargetBeamPoint->SetWorldLocation(InteractionImpactPoint);
	TargetBeamPoint->SetVisibility(true);

	const AVRMotionController* OtherHand = Cast<AVRMotionController>(InteractionCandidate);
	if (OtherHand && OtherHand->GetOwner() == GetOwner())
	{
		// Pointing at the owner's other hand keeps the beam but shows no icon.
		InteractionIconBillboard->SetVisibility(false);
		return;
	}
	if (InteractionIconBillboard->Elements.Num() == 0)
	{
		// The element is added once, on first use; indexing the empty array below would fail its
		// range check. Later frames only swap the material and move the billboard.
		InteractionIconBillboard->AddElement(nullptr, nullptr, false, float(InteractionIconSize), float(InteractionIconSize), nullptr);
	}
	InteractionIconBillboard->Elements[0].Material = Cast<ABackpackItem>(InteractionCandidate) ? InteractionIcon_Loot.Get() : InteractionIcon_Interactive.Get();
	InteractionIconBillboard->SetWorldLocation(InteractionCandidate->GetActorLocation() + InteractionIconOffset);
	InteractionIconBillboard->SetVisibility(true);
}

void AVRMotionController::UpdateInteractionBeamUI_Implementation()
{
	if (!VRWidgetInteraction || !HandsManager)
	{
		return;
	}
	float Range = 0.0f;
	// The weapon switcher answers to the left hand only and the side item switcher to the right
	// only. In other states either hand may point at widgets as long as it holds nothing.
	switch (HandsManager->GetCurrentActiveUI())
	{
	case EActiveUI::AU_WeaponSwitcher:
		Range = HandSide == EControllerHand::Left ? MenuInteractionRange : 0.0f;
		break;
	case EActiveUI::AU_SideItemSwitcher:
		Range = HandSide == EControllerHand::Right ? MenuInteractionRange : 0.0f;
		break;
	default:
		Range = HeldItem ? 0.0f : MenuInteractionRange;
		break;
	}
	VRWidgetInteraction->InteractionDistance = Range;
	// The range is tested as well because the hover state comes from the widget component's own
	// last trace and may still be true in the frame the range drops to zero.
	if (!VRWidgetInteraction->IsOverInteractableWidget() || Range == 0.0f)
	{
		ShowBeam(InteractionUIBeamParticle, false);
		TargetUIBeamPoint->SetVisibility(false);
		return;
	}
	const FVector Impact = VRWidgetInteraction->GetLastHitResult().ImpactPoint;
	ShowBeam(InteractionUIBeamParticle, true);
	InteractionUIBeamParticle->SetBeamSourcePoint(0, VRWidgetInteraction->GetComponentLocation(), 0);
	InteractionUIBeamParticle->SetBeamTargetPoint(0, Impact, 0);
	TargetUIBeamPoint->SetWorldLocation(Impact);
	TargetUIBeamPoint->SetVisibility(true);
}

// ---- Grip ----

void AVRMotionController::OnGripInteract_Implementation(bool IsPressed)
{
	if (IsPressed)
	{
		// Runs before the melee check on purpose: if the grip put an item into this hand, HeldItem
		// is set by then and the melee weapon stays hidden.
		GripInteract();
	}
	else
	{
		OnTryOnGripAction(false);
	}

	UPrimitiveComponent* BodyTrigger = GetCharacterMeleeTrigger();
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// Drawing needs the hand at the character's body trigger, nothing held and a melee weapon in
	// the backpack. Releasing the grip makes this false, so the weapon is out only while the grip
	// is held.
	const bool bDraw = IsPressed && BodyTrigger && MeleeGrabTrigger && MeleeGrabTrigger->IsOverlappingComponent(BodyTrigger)
		&& !HeldItem && Backpack && Backpack->GetMeleeWeapon();
	if (!bDraw)
	{
		HideMeleeWeapon();
		return;
	}
	if (AVRMotionController* Other = GetOtherHand())
	{
		// Both hands show the same backpack weapon, so only one may have it out.
		Other->HideMeleeWeapon();
	}
	VRMeleeWeapon->SetVisibility(true);
	VRMeleeWeapon->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
}

// Collision goes off together with visibility, since a hidden mesh would still overlap and deal
// damage. UpdateInteractionCandidate reads the visibility to tell whether the hand is free to
// point.
void AVRMotionController::HideMeleeWeapon()
{
	if (VRMeleeWeapon)
	{
		VRMeleeWeapon->SetVisibility(false);
		VRMeleeWeapon->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
}

void AVRMotionController::GripInteract()
{
	AActor* Owner = GetOwner();
	if (!Cast<ABaseCharacter>(Owner) || !HandsManager)
	{
		return;
	}
	if (!InteractionCandidate || InteractionCandidate->ActorHasTag(NoVRModeTag))
	{
		// With no usable candidate the press is passed on as a plain grip action.
		OnTryOnGripAction(true);
		return;
	}
	const FInteractiveActorInfo Info(InteractionCandidate);
	if (Info.InteractiveComponents.Num() == 0)
	{
		// A candidate without interactive components can only be the other hand, as chosen in
		// UpdateInteractionCandidate; it is checked again because its item may be gone since.
		AVRMotionController* Other = Cast<AVRMotionController>(InteractionCandidate);
		if (Other && Other == GetOtherHand() && Other->HeldItem)
		{
			TakeFromOtherHand(Other);
		}
	}
	else
	{
		// Only components that can interact now take part in finding the top priority. With usable
		// priorities 1, 5 and 5 the result is 5, and both components with 5 are started below.
		int32 BestPriority = TNumericLimits<int32>::Lowest();
		bool bAny = false;
		for (const UInteractiveComponent* Interactive : Info.InteractiveComponents)
		{
			if (Interactive && Interactive->CanInteract())
			{
				BestPriority = bAny ? FMath::Max(BestPriority, Interactive->Priority) : Interactive->Priority;
				bAny = true;
			}
		}
		const AVRMotionController* Left = HandsManager->LeftMotionController;
		const AVRMotionController* Right = HandsManager->RightMotionController;
		for (UInteractiveComponent* Interactive : Info.InteractiveComponents)
		{
			if (!bAny || !Interactive || Interactive->Priority != BestPriority)
			{
				continue;
			}
			// Read anew for each component, because an earlier interaction in this loop may have
			// filled a hand. The active hand changes only while both are empty, so a hand already
			// holding something keeps its role.
			const bool bHandsEmpty = !HandsManager->AreHandsRegistered() || !Left || !Right || (!Left->HeldItem && !Right->HeldItem);
			if (bHandsEmpty)
			{
				HandsManager->SetCurrentActiveHand(this);
			}
			Interactive->ForceBeginInteraction(Cast<ABaseCharacter>(Owner));
		}
	}
	// A candidate serves one press; the next Tick finds a new one.
	InteractionCandidate = nullptr;
}

void AVRMotionController::TakeFromOtherHand(AVRMotionController* Other)
{
	AActor* Item = Other->HeldItem;
	// The item comes with its unmodified values; this hand applies its own once.
	Other->RestoreHeldItemModifiers();
	if (AWeapon* Weapon = Cast<AWeapon>(Item))
	{
		// The active hand is switched before attaching, so anything that asks the manager during
		// the attach sees the receiving hand.
		HandsManager->SetCurrentActiveHand(this);
		AttachWeapon(Weapon);
	}
	else if (AExplodingItem* Grenade = Cast<AExplodingItem>(Item))
	{
		HandsManager->SetCurrentActiveHand(this);
		AttachGrenade(Grenade);
	}
	else
	{
		return;
	}
	HeldItem = Item;
	// The giver is emptied only after the item is attached here, and its detach event comes last,
	// when both hands already show the final state.
	Other->HeldItem = nullptr;
	Other->InteractionCandidate = nullptr;
	Other->OnLootDetach();
}

// ---- Holding ----

void AVRMotionController::AttachWeapon_Implementation(AWeapon* Weapon)
{
	const UWeaponComponent* Weapons = OwnerWeaponComponent.Get();
	// No-weapon mode and the tag leave the hand as it was: nothing is attached and no attach event
	// is sent.
	if (!Weapon || Weapon->ActorHasTag(NoVRModeTag) || (Weapons && Weapons->IsNoWeaponModeEnabled()))
	{
		return;
	}
	// Whatever was changed before (this hand's last item, or this very weapon in the other hand)
	// goes back first, so the multiplier always starts from the unmodified values.
	RestoreHeldItemModifiers();
	if (AVRMotionController* Other = GetOtherHand(); Other && Other->ModifiedItem.Get() == Weapon)
	{
		Other->RestoreHeldItemModifiers();
	}
	AFPPRifle* Rifle = Cast<AFPPRifle>(Weapon);
	if (Rifle && Rifle->VRGripCollision)
	{
		// Lets the pointing trace of either hand hit the grip of the held rifle.
		Rifle->VRGripCollision->SetCollisionResponseToChannel(ECC_GameTraceChannel18, ECR_Block);
		ModifiedItem = Rifle;
		// The values must be saved before the writes below, since RestoreHeldItemModifiers has no
		// other source for them.
		OriginalHitDamage = Rifle->FPPWeaponConfig.HitDamage;
		bOriginalUseSpread = Rifle->FPPWeaponConfig.bUseSpread;
		const float Multiplier = HandsManager ? HandsManager->WeaponDamageMultiplier : 1.0f;
		Rifle->FPPWeaponConfig.bUseSpread = false;
		// The result is cut to a whole number: 25 damage with a multiplier of 1.5 gives 37.5,
		// stored as 37. Restoring uses the saved 25, so the rounding never adds up over several
		// pick-ups.
		Rifle->FPPWeaponConfig.HitDamage = int32(float(OriginalHitDamage) * Multiplier);
	}
	if (Weapon->WeaponMesh && HandMesh)
	{
		// Location and rotation snap to the socket, but the weapon keeps its own relative scale;
		// grenades take the socket's scale instead.
		Weapon->WeaponMesh->AttachToComponent(HandMesh, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepRelative, false), Weapon->VRSocketName);
	}
	FinishAttach(Weapon);
}

// Follows the same order as AttachWeapon: check, restore old changes, attach, save, multiply,
// finish. Without the restore, a base damage of 100 with a multiplier of 2 would become 200 in one
// hand and 400 after passing to the other.
void AVRMotionController::AttachGrenade_Implementation(AExplodingItem* Item)
{
	const UWeaponComponent* Weapons = OwnerWeaponComponent.Get();
	if (!Item || Item->ActorHasTag(NoVRModeTag) || (Weapons && Weapons->IsNoWeaponModeEnabled()))
	{
		return;
	}
	RestoreHeldItemModifiers();
	if (AVRMotionController* Other = GetOtherHand(); Other && Other->ModifiedItem.Get() == Item)
	{
		Other->RestoreHeldItemModifiers();
	}
	if (Item->Mesh && HandMesh)
	{
		Item->Mesh->AttachToComponent(HandMesh, FAttachmentTransformRules::SnapToTargetIncludingScale, Item->VRSocketName);
	}
	ModifiedItem = Item;
	OriginalGrenadeBaseDamage = Item->DamageParams.BaseDamage;
	OriginalGrenadeMinimumDamage = Item->DamageParams.MinimumDamage;
	const float Multiplier = HandsManager ? HandsManager->GrenadeDamageMultiplier : 1.0f;
	Item->DamageParams.BaseDamage = OriginalGrenadeBaseDamage * Multiplier;
	Item->DamageParams.MinimumDamage = OriginalGrenadeMinimumDamage * Multiplier;
	FinishAttach(Item);
}

// HeldItem is set before the event, so its handlers can already read the new item.
void AVRMotionController::FinishAttach(AActor* Item)
{
	HeldItem = Item;
	InteractionCandidate = nullptr;
	OnLootAttach();
}

// ModifiedItem is cleared at once, so a second call does nothing and old values can't be written
// twice. It is tracked apart from HeldItem because a weapon without grip collision is held but
// never modified. An item that reads back as null is simply forgotten.
void AVRMotionController::RestoreHeldItemModifiers()
{
	AActor* Item = ModifiedItem.Get();
	ModifiedItem.Reset();
	if (AFPPRifle* Rifle = Cast<AFPPRifle>(Item))
	{
		Rifle->FPPWeaponConfig.HitDamage = OriginalHitDamage;
		Rifle->FPPWeaponConfig.bUseSpread = bOriginalUseSpread;
	}
	else if (AExplodingItem* Grenade = Cast<AExplodingItem>(Item))
	{
		Grenade->DamageParams.BaseDamage = OriginalGrenadeBaseDamage;
		Grenade->DamageParams.MinimumDamage = OriginalGrenadeMinimumDamage;
	}
}

void AVRMotionController::ConsumeHeldItem()
{
	ABackpackItem* Item = Cast<ABackpackItem>(HeldItem);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	if (!Item || !Backpack)
	{
		return;
	}
	// The item is destroyed only if the backpack accepted at least one; otherwise it stays in the
	// hand unchanged.
	if (Backpack->AddItemsToBackpack(Item, 1, true) >= 1)
	{
		// Has to come before Destroy, while the item can still be written to.
		RestoreHeldItemModifiers();
		Item->Destroy();
		HeldItem = nullptr;
		InteractionCandidate = nullptr;
		OnLootDetach();
	}
}

void AVRMotionController::OnTriggerAction_Implementation(bool IsPressed, UFPPWeaponComponent* FPPWeaponComponent)
{
	const AWeapon* Weapon = Cast<AWeapon>(HeldItem);
	if (!FPPWeaponComponent || !Weapon)
	{
		return;
	}
	if (!IsPressed)
	{
		// Stopping is not tied to pause or visibility, so a release during a pause still ends the
		// fire; starting needs a visible weapon and a running game.
		FPPWeaponComponent->StopShooting(false);
	}
	else if (!Weapon->IsHidden() && !UGameplayStatics::IsGamePaused(this))
	{
		FPPWeaponComponent->StartShooting();
	}
}

bool AVRMotionController::IsCurrentMotionControllerActiveHand() const
{
	if (!HandsManager)
	{
		return false;
	}
	const AVRMotionController* Active = HandsManager->CurrentActiveHand;
	// Until a hand has been made active, the manager's default side stands in for it.
	return Active == this || (!Active && HandSide == HandsManager->DefaultControllerHandSide);
}

// ---- Teleport ----

void AVRMotionController::ShowTeleport_Implementation()
{
	// Only records the request; the next Tick computes the target, places the marker there and
	// moves the state on to activated.
	TeleportState = ETeleportState::TS_Requested;
}

bool AVRMotionController::CheckTeleportAbility() const
{
	// The same three conditions as in ExecuteTeleport; a change to one belongs in both.
	return bCanTeleport && bTeleportRenewed && !IsOwnerFalling();
}

TArray<AActor*> AVRMotionController::TeleportIgnoredActors() const
{
	TArray<AActor*> Ignored;
	Ignored.Add(const_cast<AVRMotionController*>(this));
	Ignored.AddUnique(HeldItem);
	if (AVRMotionController* Other = GetOtherHand())
	{
		Ignored.AddUnique(Other);
		Ignored.AddUnique(Other->HeldItem);
	}
	Ignored.AddUnique(GetOwner());
	// The held items and the owner may be null, so any null entry is taken out at the end.
	Ignored.Remove(nullptr);
	return Ignored;
}

// Checks in turn the way from head to hand, the throw arc, the ground under its end, the head
// room, the distance to walls and the climb. False means no teleport, but OutTarget may have been
// written by then, so the beam can still show where the arc ended. It also refreshes TeleportPath,
// which the later move walks along.
bool AVRMotionController::ComputeTeleportTarget(float MaxHeightJump, FVector& OutTarget)
{
	const TArray<AActor*> Ignored = TeleportIgnoredActors();
	const TArray<TEnumAsByte<EObjectTypeQuery>> Static = WorldStaticOnly();
	FHitResult Hit;

	// A hand pushed into a wall must not teleport through it.
	if (const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0))
	{
		// The tracked component is preferred; the motion origin stands in when there is none.
		const USceneComponent* Tracked = VRMotionControllerComponent ? static_cast<USceneComponent*>(VRMotionControllerComponent.Get()) : VRMotionOriginComponent.Get();
		if (UKismetSystemLibrary::LineTraceSingleForObjects(this, Camera->GetCameraLocation(), Tracked->GetComponentLocation(), Static, false, Ignored, EDrawDebugTrace::None, Hit, true))
		{
			// Leaves OutTarget and TeleportPath from the last frame as they were.
			return false;
		}
	}

	// TeleportTraceDistance acts as launch speed: the projectile is simulated for up to 2 seconds,
	// in steps of 1/20 s.
	FPredictProjectilePathParams Params(TeleportTargetRadius, HandDirection->GetComponentLocation(), HandDirection->GetForwardVector() * TeleportTraceDistance, 2.0f, Static);
	Params.ActorsToIgnore = Ignored;
	Params.SimFrequency = 20.0f;
	// Zero means no override here, so the world's gravity bends the path.
	Params.OverrideGravityZ = 0.0f;
	FPredictProjectilePathResult Path;
	const bool bArcHit = UGameplayStatics::PredictProjectilePath(this, Params, Path);
	if (Path.PathData.Num() > 0)
	{
		OutTarget = Path.PathData.Last().Location;
	}
	TeleportPath = Path.PathData;
	if (!bArcHit)
	{
		return false;
	}

	FHitResult Ground;
	// The arc may end on a wall, so the ground is searched straight down from its end. No ground
	// within the trace length means no teleport.
	if (!UKismetSystemLibrary::SphereTraceSingleForObjects(this, OutTarget, OutTarget - FVector(0.0, 0.0, TraceGroundHeightLength), TraceGroundRadius, Static, false, Ignored, EDrawDebugTrace::None, Ground, true))
	{
		return false;
	}
	const float Height = HandsManager ? HandsManager->VRCurrentHeight : 0.0f;
	// The offset lifts the start off the floor; the line then runs up by the player's current
	// height, and anything static in it means there is no room to stand.
	const FVector HeadFrom = Ground.ImpactPoint + TraceGroundOffset;
	if (UKismetSystemLibrary::LineTraceSingleForObjects(this, HeadFrom, HeadFrom + FVector(0.0, 0.0, Height), Static, false, Ignored, EDrawDebugTrace::None, Hit, true))
	{
		return false;
	}

	// Stand the player clear of walls: a sphere at the standing point finds the nearest one.
	const FVector Standing = Ground.ImpactPoint + Ground.ImpactNormal * (TeleportTargetRadius + 1.0f);
	OutTarget = Standing;
	TArray<FHitResult> Hits;
	if (const UWorld* World = GetWorld())
	{
		FCollisionQueryParams Query(SCENE_QUERY_STAT(VRTeleportClearance), false);
		Query.AddIgnoredActors(Ignored);
		World->SweepMultiByObjectType(Hits, Standing, Standing, FQuat::Identity, FCollisionObjectQueryParams(ECC_WorldStatic), FCollisionShape::MakeSphere(TeleportTargetRadius), Query);
	}
	if (Hits.Num() > 0)
	{
		const FVector OwnerLocation = GetOwner() ? GetOwner()->GetActorLocation() : GetActorLocation();
		// Among the blocking hits, the one closest to where the player is now decides the push.
		const FHitResult* Nearest = &Hits[0];
		for (const FHitResult& Candidate : Hits)
		{
			if (Candidate.bBlockingHit && FVector::DistSquared(Candidate.ImpactPoint, OwnerLocation) < FVector::DistSquared(Nearest->ImpactPoint, OwnerLocation))
			{
				Nearest = &Candidate;
			}
		}
		const double Distance = FVector::Dist(Nearest->ImpactPoint, Standing);
		// If the hit lies about one radius away the sphere merely touches it, and differences
		// below the tolerance are left alone. With a radius of 30 and a hit 20 away, the target
		// moves 10 along the hit's normal.
		if (FMath::Abs(Distance - TeleportTargetRadius) >= TeleportErrorLocation)
		{
			OutTarget = Standing + Nearest->ImpactNormal * FMath::Abs(TeleportTargetRadius - Distance);
		}
	}
	return IsTeleportHeightAllowed(OutTarget, MaxHeightJump);
}

bool AVRMotionController::IsTeleportHeightAllowed(const FVector& Target, float MaxHeightJump) const
{
	// Any drop is fine; only a climb is limited.
	const double OwnerZ = GetOwner() ? GetOwner()->GetActorLocation().Z : GetActorLocation().Z;
	// With the owner at Z 100 and a limit of 50, a target at 150 is allowed, one at 151 is not,
	// and one at -500 is. The height is taken from the actor's location.
	return Target.Z < OwnerZ || Target.Z - OwnerZ <= MaxHeightJump;
}

void AVRMotionController::UpdateTeleportBeam()
{
	ShowBeam(TeleportBeamParticle, true);
	TeleportBeamParticle->SetBeamSourcePoint(0, VRMotionOriginComponent->GetComponentLocation(), 0);
	TeleportBeamParticle->SetBeamTargetPoint(0, TeleportLocation, 0);
	const FVector Forward = HandDirection->GetForwardVector();
	// Points from the target back to the hand, so aiming straight at the target gives a cosine of
	// -1. If both points coincide the vector is zero and the beam gets no bend.
	const FVector Back = (HandDirection->GetComponentLocation() - TeleportLocation).GetSafeNormal();
	const double Cosine = FMath::Clamp(FVector::DotProduct(Forward, Back), -1.0, 1.0);
	const double Bend = Cosine * BeamTangentPower;
	// Source and target get opposite tangents, each held within the constraint. A cosine of -1
	// with power 500 and a limit of 300 gives -300 at the hand and +300 at the target.
	TeleportBeamParticle->SetBeamSourceTangent(0, FVector(0.0, 0.0, FMath::Clamp(Bend, -double(TeleportBeamAngleConstraint), double(TeleportBeamAngleConstraint))), 0);
	TeleportBeamParticle->SetBeamTargetTangent(0, FVector(0.0, 0.0, FMath::Clamp(-Bend, -double(TeleportBeamAngleConstraint), double(TeleportBeamAngleConstraint))), 0);
	TeleportTargetPointMesh->SetWorldLocation(TeleportLocation);
}

bool AVRMotionController::ExecuteTeleport_Implementation()
{
	// Aiming ends whether or not the teleport can start, and the return value tells the caller
	// which it was.
	TeleportState = ETeleportState::TS_Deactivated;
	ShowBeam(TeleportBeamParticle, false);
	bool bStarted = false;
	if (bCanTeleport && bTeleportRenewed && !IsOwnerFalling())
	{
		// Cleared so that a second call can't start another teleport from the same aim.
		bCanTeleport = false;
		if (APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0))
		{
			// The last argument holds the black picture after the fade, so the move stays hidden
			// until the walk fades back in or clears the fade.
			Camera->StartCameraFade(0.0f, 1.0f, TeleportFadeTime, FLinearColor::Black, false, true);
		}
		if (UWorld* World = GetWorld())
		{
			// TeleportFadeTime has to be above zero: a timer with a rate of zero is not set, and
			// the player would stay behind a black screen.
			World->GetTimerManager().SetTimer(TeleportFadeTimer, this, &AVRMotionController::FinishTeleport, TeleportFadeTime, false);
		}
		bStarted = true;
	}
	UpdateTeleportColor(false);
	return bStarted;
}

void AVRMotionController::FinishTeleport()
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<AActor*> Ignored = { this, Owner };
	if (AVRMotionController* Other = GetOtherHand())
	{
		Ignored.Add(Other);
	}
	const UCharacterMovementComponent* Movement = OwnerCharacterMovement.Get();
	const bool bCrouched = Movement && Movement->IsCrouching();
	// A standing player is placed higher by TeleportSweepZOffset; a crouching one uses the point
	// as it is.
	const FVector Target = bCrouched ? TeleportLocation : TeleportLocation + FVector(0.0, 0.0, TeleportSweepZOffset);
	TeleportPlayerWithSweep(Owner, HandMesh->GetComponentLocation(), Target, UEngineTypes::ConvertToObjectType(ECC_WorldDynamic), Ignored);
	Owner->MakeNoise(bCrouched ? TeleportNoiseLoudnessCrouch : TeleportNoiseLoudnessStand, Cast<APawn>(Owner), Target, TeleportNoiseMaxRange);
}

// Follows the stored arc first and then the line from StartPoint to TargetPoint, telling triggers
// about the player on the way. The first sensitive component ends the move at its impact point;
// otherwise the player lands on TargetPoint.
void AVRMotionController::TeleportPlayerWithSweep(AActor* ActorToTeleport, FVector StartPoint, FVector TargetPoint, EObjectTypeQuery ObjectType, const TArray<AActor*>& ActorsToIgnore)
{
	if (!ActorToTeleport)
	{
		return;
	}
	APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0);
	auto FadeIn = [this, Camera]
	{
		if (Camera)
		{
			Camera->StartCameraFade(1.0f, 0.0f, TeleportFadeTime, FLinearColor::Black, false, true);
		}
	};
	// Triggers on the way hear of the player as if it had walked through them.
	auto Notify = [ActorToTeleport](const FHitResult& Hit)
	{
		AActor* HitActor = Hit.GetActor();
		if (IsValid(HitActor) && !HitActor->IsActorBeingDestroyed())
		{
			HitActor->NotifyActorBeginOverlap(ActorToTeleport);
		}
		ACharacter* Character = Cast<ACharacter>(ActorToTeleport);
		UPrimitiveComponent* HitComponent = Hit.GetComponent();
		if (Character && HitComponent)
		{
			HitComponent->OnComponentBeginOverlap.Broadcast(HitComponent, ActorToTeleport, Character->GetCapsuleComponent(), 0, false, Hit);
		}
	};
	const TArray<TEnumAsByte<EObjectTypeQuery>> Types = { ObjectType };
	// Shared by all walks of this teleport, so a trigger crossed by several segments is notified
	// once.
	TSet<const UPrimitiveComponent*> Handled;
	// True when a sensitive component stopped the walk (at OutStop).
	auto Walk = [&](const FVector& From, const FVector& To, FHitResult& OutStop)
	{
		TArray<FHitResult> Hits;
		UKismetSystemLibrary::LineTraceMultiForObjects(this, From, To, Types, false, ActorsToIgnore, EDrawDebugTrace::None, Hits, true);
		for (const FHitResult& Hit : Hits)
		{
			const UPrimitiveComponent* Component = Hit.GetComponent();
			if (!Component || Handled.Contains(Component))
			{
				continue;
			}
			Handled.Add(Component);
			if (Component->ComponentHasTag(TeleportSensitiveTag))
			{
				OutStop = Hit;
				// Hits behind this one are dropped, because the player never gets that far.
				return true;
			}
			if (!Component->ComponentHasTag(TeleportInsensitiveTag))
			{
				Notify(Hit);
			}
		}
		return false;
	};

	FHitResult Stop;
	const int32 Last = TeleportPath.Num() - 1;
	// At least 1, or the loop below would never advance.
	const int32 Step = FMath::Max(1, TeleportSweepStep);
	// The end index is capped at the last point: 10 points with a step of 4 give the segments 0-4,
	// 4-8 and 8-9. An empty path skips the loop.
	for (int32 Index = 0; Index < Last; Index += Step)
	{
		if (Walk(TeleportPath[Index].Location, TeleportPath[FMath::Min(Index + Step, Last)].Location, Stop))
		{
			FadeIn();
			ActorToTeleport->SetActorLocation(Stop.ImpactPoint);
			// Notified after the move, so handlers find the player already at the stop.
			Notify(Stop);
			return;
		}
	}
	if (Walk(StartPoint, TargetPoint, Stop))
	{
		if (Camera)
		{
			// Here the black is removed at once instead of fading out.
			Camera->SetManualCameraFade(0.0f, FLinearColor::Black, false);
		}
		ActorToTeleport->SetActorLocation(Stop.ImpactPoint);
		Notify(Stop);
		return;
	}
	ActorToTeleport->SetActorLocation(TargetPoint);
	FadeIn();
}

// ---- Melee ----

void AVRMotionController::OnMeleeWeaponBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// Until bMeleeReady is set again further overlaps are ignored, so one swing through several
	// bodies deals its damage once.
	if (OtherActor == this || !bMeleeReady)
	{
		return;
	}
	AActor* Owner = GetOwner();
	const double OwnerSpeed = Owner ? Owner->GetVelocity().Size() : 0.0;
	// Walking while holding the hand still is no swing.
	const double Speed = FMath::Max(0.0, HandMesh->GetComponentVelocity().Size() - OwnerSpeed);
	if (Speed <= MeleeMinRequiredVelocity)
	{
		return;
	}
	bMeleeReady = false;
	const FVector DamagePoint = VRMeleeWeapon->GetSocketLocation(MeleeMeshDamagePointSocket);
	TArray<AActor*> Ignored;
	if (Owner)
	{
		Ignored.Add(Owner);
	}
	// Damage grows with the speed of the swing: 400 with a factor of 0.1 gives 40. Full damage is
	// off, so it falls with distance from the damage point; the owner is left out.
	UGameplayStatics::ApplyRadialDamage(this, float(Speed) * MeleeDamageFactor, DamagePoint, MeleeDamageRadius, MeleeDamageClassType, Ignored, Owner, UGameplayStatics::GetPlayerController(this, 0), false, ECC_Visibility);
	UGameplayStatics::PlaySoundAtLocation(this, MeleeHitSound, DamagePoint);
	UGameplayStatics::SpawnEmitterAtLocation(this, MeleeHitParticle, DamagePoint);
	if (UWorld* World = GetWorld())
	{
		// Like the teleport fade, this needs a delay above zero for the timer to be set.
		World->GetTimerManager().SetTimer(MeleeRenewTimer, this, &AVRMotionController::RenewMelee, MeleeRenewalDelay, false);
	}
}
