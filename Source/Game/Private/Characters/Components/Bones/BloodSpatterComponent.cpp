/*
 * Puts blood decals in the world along two paths that share the decal scale and lifetime settings.
 * A hit may start one asynchronous trace, whose result becomes a splatter. An explosion swaps in a
 * prepared mesh, spawns particles one step per tick and, after a delay, breaks the limbs off and
 * traces for ground decals in batches, which a looping timer then fades. Trace results arrive
 * later through delegates bound in InitializeComponent, so that has to run before either path can
 * draw anything.
 */
#include "Characters/Components/Bones/BloodSpatterComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "CollisionQueryParams.h"
#include "Components/DecalComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/RotationMatrix.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"

namespace BloodSpatterPrivate
{
// A uniform pick among Count entries (Count > 0).
int32 RandomIndex(int32 Count)
{
	// With four entries a draw of 0.99 gives 3; a draw of 1.0 would give 4, which the Min brings
	// back to 3.
	return FMath::Min(FMath::TruncToInt(FMath::FRand() * float(Count)), Count - 1);
}

// Has to match the cases in GetParticleGroup, because the particle chain stops at this number.
constexpr int32 NumParticleGroups = 3;
}

UBloodSpatterComponent::UBloodSpatterComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UBloodSpatterComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	// Bound before the early returns below, as explosion decals do not depend on the splatter
	// settings.
	ExplosionDecalTraceDelegate.BindUObject(this, &UBloodSpatterComponent::OnExplosionDecalTraceDone);
	if (bUseBloodSpatters && BloodDecals.Num() > 0)
	{
		if (UHealthComponent* Health = Owner->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDamageReceived.AddUniqueDynamic(this, &UBloodSpatterComponent::DamageReceived);
		}
		SplatterTraceDelegate.BindUObject(this, &UBloodSpatterComponent::SpawnSplatterDecal);
	}

	// The exploded mesh belongs to the body mesh the appearance gives this character.
	const UCharacterAppearanceComponent* Appearance = Owner->FindComponentByClass<UCharacterAppearanceComponent>();
	// Without an appearance, its body data or the table, ExplodedMesh is not set here, and
	// BloodyExplosion does nothing while it is null.
	if (!Appearance || !Appearance->BodyDataAsset || !ExplodedMeshesDataTable)
	{
		return;
	}
	const USkeletalMesh* BodyMesh = Appearance->BodyDataAsset->BaseSkeletal;
	// Rows are keyed by the asset name of the body mesh, so renaming a mesh means renaming its
	// row.
	const FExplodedMeshData* Row = ExplodedMeshesDataTable->FindRow<FExplodedMeshData>(BodyMesh ? BodyMesh->GetFName() : NAME_None, TEXT("BloodSpatterComponent"));
	if (Row && !Row->ExplodedMesh.IsNull())
	{
		// A mesh not yet in memory is loaded here, blocking, so that BloodyExplosion can use it at
		// once.
		ExplodedMesh = Row->ExplodedMesh.Get() ? Row->ExplodedMesh.Get() : Row->ExplodedMesh.LoadSynchronous();
	}
}

void UBloodSpatterComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// The ground decal batches keep no timer handle and are not cancelled here; they rely on
		// the weak pointer in OnNextTick.
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(DismemberTimer);
		Timers.ClearTimer(DecalFadeTimer);
		Timers.ClearTimer(ExplosionStepTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UBloodSpatterComponent::DamageReceived(const FDamageInfo& DamageInfo)
{
	// ChanceToSpawn is a percentage: 25 lets about one hit in four through, and 0 lets none. The
	// negated test also rejects a NaN chance.
	const float Roll = FMath::FRand() * 100.f;
	if (!(Roll < ChanceToSpawn))
	{
		return;
	}
	// A location of exactly zero is taken to mean that the hit has no known place.
	if (DamageInfo.HitLocation == FVector::ZeroVector || ExcludedBones.Contains(DamageInfo.BoneName))
	{
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Pitch and yaw are drawn separately in degrees, so a MaxDeviation of 10 turns the shot
	// direction by up to 10 either way on each. The rotation keeps the vector's length, so the
	// trace is Range long when the direction is a unit vector.
	const double Pitch = FMath::FRandRange(-MaxDeviation, MaxDeviation);
	const double Yaw = FMath::FRandRange(-MaxDeviation, MaxDeviation);
	const FVector Direction = FRotator(Pitch, Yaw, 0.0).RotateVector(DamageInfo.ShotFromDirection);
	// The owner is ignored, otherwise the trace could end on the body it starts from.
	const FCollisionQueryParams Params(NAME_None, false, GetOwner());
	// A newer hit's trace replaces the older one: only the latest result is drawn.
	SplatterTraceHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, DamageInfo.HitLocation, DamageInfo.HitLocation + Range * Direction, ECC_WorldStatic, Params,
		FCollisionResponseParams::DefaultResponseParam, &SplatterTraceDelegate, 0);
}

void UBloodSpatterComponent::SpawnSplatterDecal(const FTraceHandle& TraceHandle, FTraceDatum& TraceData)
{
	// The trace was started earlier, so its handle is compared with the latest one to drop
	// outdated results. BloodDecals is checked again because RandomIndex needs at least one entry.
	if (TraceHandle != SplatterTraceHandle || TraceData.OutHits.Num() == 0 || !TraceData.OutHits[0].bBlockingHit || BloodDecals.Num() == 0)
	{
		return;
	}
	const FHitResult& Hit = TraceData.OutHits[0];
	// A decal projects along its X axis, so X points into the surface; the roll below spins the
	// picture about that axis without tilting it.
	FRotator Rotation = (-Hit.Normal).Rotation();
	if (bRotateBloodDecals)
	{
		Rotation.Roll = FMath::FRand() * 360.f;
	}
	UMaterialInterface* Material = BloodDecals[BloodSpatterPrivate::RandomIndex(BloodDecals.Num())];
	if (UDecalComponent* Decal = UGameplayStatics::SpawnDecalAtLocation(this, Material, DecalSize * SpatterScale, Hit.Location, Rotation, LifeTime))
	{
		SpawnedDecals.Add(Decal);
	}
}

// Runs through DamageReceived, so the spawn chance and random deviation apply here too. The trace
// starts one normal's length off the surface and heads back towards it.
void UBloodSpatterComponent::ManualSpawnSplatter(FVector HitLocation, FVector HitNormal)
{
	// Only where the blood lands counts: a hit of nothing, by nobody.
	DamageReceived(FDamageInfo::Make(0.f, nullptr, EWeaponDamageCategory::Undefined, false, nullptr, nullptr, nullptr,
		{HitLocation + HitNormal, nullptr, NAME_None, -HitNormal}));
}

// Needs the exploded mesh found during initialisation; without it the body stays as it is and no
// sequence starts.
void UBloodSpatterComponent::BloodyExplosion()
{
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	UWorld* World = GetWorld();
	if (!Mesh || !ExplodedMesh || !World)
	{
		return;
	}
	if (USkeletalMesh* BodyMesh = Mesh->GetSkeletalMeshAsset())
	{
		// The pose stays where the body was; the body's own materials give way to the exploded mesh's.
		ExplodedMesh->SetPhysicsAsset(BodyMesh->GetPhysicsAsset());
		Mesh->SetSkeletalMesh(ExplodedMesh, false);
		for (const FName& SlotName : Mesh->GetMaterialSlotNames())
		{
			Mesh->SetMaterialByName(SlotName, nullptr);
		}
	}
	StartExplosionSequence();
	ExplosionFadeElapsed = 0.f;
	// The first fade step waits for TimeToAccelerateBones, the same delay as Dismember, because
	// there are no ground decals before that. After it the timer repeats at the update interval.
	World->GetTimerManager().SetTimer(DecalFadeTimer, this, &UBloodSpatterComponent::FadeExplosionDecals, ExplosionVisualData.DecalFadeoutTimeBetweenUpdates, true,
		ExplosionPhysicsConfig.TimeToAccelerateBones);
}

void UBloodSpatterComponent::StartExplosionSequence()
{
	// Starts the chain at the first attachment of group 0; each step then schedules its successor.
	ExplosionStepTimer = OnNextTick([](UBloodSpatterComponent& This) { This.SpawnExplosionParticles(0, 0); });
	// A zero delay arms nothing: the limbs then never break.
	GetWorld()->GetTimerManager().SetTimer(DismemberTimer, this, &UBloodSpatterComponent::Dismember, ExplosionPhysicsConfig.TimeToAccelerateBones, false);
}

// Returns an invalid handle when there is no world, and the step is then dropped.
FTimerHandle UBloodSpatterComponent::OnNextTick(TFunction<void(UBloodSpatterComponent&)>&& Step)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return FTimerHandle();
	}
	// Nothing runs once the component is gone.
	return World->GetTimerManager().SetTimerForNextTick([WeakThis = TWeakObjectPtr<UBloodSpatterComponent>(this), Step = MoveTemp(Step)]()
	{
		if (UBloodSpatterComponent* This = WeakThis.Get())
		{
			Step(*This);
		}
	});
}

// The order of the cases is the order in which the groups play; null for an unknown index ends the
// chain.
const FBloodyExplosionParticlesData* UBloodSpatterComponent::GetParticleGroup(int32 GroupIndex) const
{
	switch (GroupIndex)
	{
	case 0:
		return &ParticleSystemsOnBody;
	case 1:
		return &ParticleSystemsOnTearOffPlace;
	case 2:
		return &ParticleSystemsOnLimbs;
	default:
		return nullptr;
	}
}

// Handles one attachment per tick to spread the cost, and finding the end of a group takes a tick
// of its own. Groups of 2, 0 and 1 attachments run as (0,0), (0,1), (0,2), (1,0), (2,0), (2,1):
// six steps, three of which spawn a system.
void UBloodSpatterComponent::SpawnExplosionParticles(int32 GroupIndex, int32 AttachmentIndex)
{
	const FBloodyExplosionParticlesData* Group = GetParticleGroup(GroupIndex);
	UWorld* World = GetWorld();
	if (!Group || !World)
	{
		return;
	}
	const bool bGroupDone = !Group->ParticleSystemAttachments.IsValidIndex(AttachmentIndex);
	const int32 NextGroup = bGroupDone ? GroupIndex + 1 : GroupIndex;
	const int32 NextAttachment = bGroupDone ? 0 : AttachmentIndex + 1;
	// The next step is scheduled before this one spawns, so a missing mesh costs this attachment
	// only and does not break the chain.
	if (NextGroup < BloodSpatterPrivate::NumParticleGroups)
	{
		ExplosionStepTimer = OnNextTick([NextGroup, NextAttachment](UBloodSpatterComponent& This) { This.SpawnExplosionParticles(NextGroup, NextAttachment); });
	}
	if (bGroupDone)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	if (!Mesh)
	{
		return;
	}
	const FName Attachment = Group->ParticleSystemAttachments[AttachmentIndex];
	const FRotator Rotation = Group->bUseBoneRotation ? Mesh->GetSocketRotation(Attachment) : FRotator::ZeroRotator;
	UNiagaraFunctionLibrary::SpawnSystemAttached(Group->ParticleSystem, Mesh, Attachment, FVector::ZeroVector, Rotation, EAttachLocation::SnapToTargetIncludingScale, true, true,
		ENCPoolMethod::AutoRelease, true);
}

void UBloodSpatterComponent::Dismember()
{
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	if (!Mesh)
	{
		return;
	}
	const FBloodyExplosionPhysicConfig& Physics = ExplosionPhysicsConfig;
	// Collision has to include physics for the bodies to simulate, and they have to simulate for
	// the impulses below to move them. The profile set afterwards brings its own collision
	// setting, which replaces this one.
	Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Mesh->SetSimulatePhysics(true);
	Mesh->SetCollisionProfileName(Physics.BloodyExplosionColisionProfileName, true);
	if (ExplosionVisualData.BloodyOverlay)
	{
		Mesh->SetOverlayMaterial(ExplosionVisualData.BloodyOverlay);
	}

	const FVector Source = Mesh->GetSocketLocation(Physics.SourceBoneToDismember);
	for (const FName& Bone : Physics.BonesToDismember)
	{
		FVector Direction = Mesh->GetSocketLocation(Bone) - Source;
		// A bone lying on the source has no direction to be torn in; skipping the normalisation
		// leaves it with practically just the random push.
		if (Direction.SizeSquared() > 1e-8)
		{
			Direction.Normalize();
		}
		// Both parts are unit directions times a force, so a random force of 100 and a tear force
		// of 300 give an impulse between 200 and 400, mostly away from the source bone.
		const FVector Impulse = double(Physics.BloodyExplosionRandomVectorForce) * FMath::VRand() + double(Physics.BloodyExplosionTearVectorForce) * Direction;
		Mesh->BreakConstraint(Impulse, FVector::ZeroVector, Bone);
	}

	// Read once and passed by value, so both waves start from the same point even though the limbs
	// are moving by then.
	const FVector Origin = Mesh->GetSocketLocation(ExplosionVisualData.BloodyExplosionDecalTraceStartBoneName);
	// Cleared once per explosion and not per batch, because traces still in flight refer to their
	// scale by index.
	DecalScales.Reset();
	const int32 Count = ExplosionVisualData.BloodyExplosionGroundDecalsCount;
	SpawnExplosionGroundDecals(Count, Origin);
	// The second wave of the same size starts a frame later.
	ExplosionStepTimer = OnNextTick([Count, Origin](UBloodSpatterComponent& This) { This.SpawnExplosionGroundDecals(Count, Origin); });
}

// The per-frame cap holds for each wave, not for both together. With a count of 10 and a cap of 4,
// each wave traces 4, 4 and 2; as the second starts a frame later, the frames carry 4, 8, 6 and 2
// traces.
void UBloodSpatterComponent::SpawnExplosionGroundDecals(int32 Count, FVector Origin)
{
	const int32 ThisFrame = FMath::Min(Count, ExplosionVisualData.BloodyExplosionMaxDecalsTracesPerFrame);
	TraceExplosionGroundDecals(Origin, ThisFrame);
	const int32 Remaining = Count - ThisFrame;
	if (Remaining >= 1)
	{
		OnNextTick([Remaining, Origin](UBloodSpatterComponent& This) { This.SpawnExplosionGroundDecals(Remaining, Origin); });
	}
}

void UBloodSpatterComponent::TraceExplosionGroundDecals(const FVector& Origin, int32 Count)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const FCollisionQueryParams Params(NAME_None, false, GetOwner());
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// VRand gives a unit vector, so the ends lie on a sphere around the origin. Rays go
		// upwards as well as down, and one that hits nothing leaves no decal.
		const FVector End = Origin + double(ExplosionPhysicsConfig.BloodyExplosionRadius) * FMath::VRand();
		// The index travels with the trace as its user data, which is how the later callback finds
		// the scale drawn here.
		const int32 ScaleIndex = DecalScales.Add(FMath::FRandRange(ExplosionVisualData.BloodyExplosionDecalScaleMin, ExplosionVisualData.BloodyExplosionDecalScaleMax));
		World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Origin, End, ECC_Visibility, Params, FCollisionResponseParams::DefaultResponseParam, &ExplosionDecalTraceDelegate,
			uint32(ScaleIndex));
	}
}

// No handle is compared, unlike for splatters: many traces are in flight at once and every result
// counts.
void UBloodSpatterComponent::OnExplosionDecalTraceDone(const FTraceHandle& /*TraceHandle*/, FTraceDatum& TraceData)
{
	if (TraceData.OutHits.Num() == 0 || ExplosionVisualData.ExplosionBloodDecals.Num() == 0)
	{
		return;
	}
	const FHitResult& Hit = TraceData.OutHits[0];
	// A pawn in the way gets the overlay at most, never a ground decal.
	if (APawn* Pawn = Cast<APawn>(Hit.GetActor()))
	{
		ApplyNeighbourBloodyOverlay(Pawn);
		return;
	}
	SpawnExplosionGroundDecal(Hit, TraceData);
}

// Marks only humanoid AI pawns whose attitude to the first player is hostile; all others are left
// unchanged.
void UBloodSpatterComponent::ApplyNeighbourBloodyOverlay(APawn* Pawn)
{
	const UAIComponent* AI = Pawn ? Pawn->FindComponentByClass<UAIComponent>() : nullptr;
	if (!AI || AI->AIParams.AIType != EAIType::Humanoid)
	{
		return;
	}
	const APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
	if (!Player || UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Pawn, Player) != ETeamAttitude::Hostile)
	{
		return;
	}
	UMaterialInstance* Overlay = ExplosionVisualData.NeighboringBloodyOverlay;
	if (!Overlay)
	{
		return;
	}
	if (USkeletalMeshComponent* MainMesh = UPawnFunctionLibrary::GetMainMesh(Pawn))
	{
		MainMesh->SetOverlayMaterial(Overlay);
	}
	// This may be the main mesh again, in which case the same overlay is simply set twice.
	if (USkeletalMeshComponent* FirstMesh = Pawn->FindComponentByClass<USkeletalMeshComponent>())
	{
		FirstMesh->SetOverlayMaterial(Overlay);
	}
}

void UBloodSpatterComponent::SpawnExplosionGroundDecal(const FHitResult& Hit, const FTraceDatum& TraceData)
{
	const FBloodyExplosionVisualsData& Visuals = ExplosionVisualData;
	// An index without a stored scale falls back to 1.
	const double Scale = DecalScales.IsValidIndex(int32(TraceData.UserData)) ? double(DecalScales[int32(TraceData.UserData)]) : 1.0;
	const FVector TraceDirection = TraceData.End - TraceData.Start;
	// Removes the part of the trace that runs along the normal. A trace of (3,0,-4) on a floor
	// with normal (0,0,1) has a dot product of -4, which leaves (3,0,0); the decal's Y axis then
	// follows the way the blood flew.
	const FVector AlongSurface = TraceDirection - (TraceDirection | Hit.Normal) * Hit.Normal;
	const FRotator Rotation = FRotationMatrix::MakeFromXY(-Hit.Normal, AlongSurface).Rotator();

	UMaterialInterface* Material = Visuals.ExplosionBloodDecals[BloodSpatterPrivate::RandomIndex(Visuals.ExplosionBloodDecals.Num())];
	const double Size = Scale * SpatterScale;
	// Only the projection depth is shrunk: a scale of 2, a SpatterScale of 1.5 and a shrink of 0.5
	// give (1.5, 3, 3).
	UDecalComponent* Decal = UGameplayStatics::SpawnDecalAtLocation(this, Material, FVector(Visuals.DecalDrawDirShrink * Size, Size, Size), Hit.Location, Rotation, LifeTime);
	// Each decal gets an instance of its own, so it can fade at its own pace.
	UMaterialInstanceDynamic* DecalMaterial = Decal ? Decal->CreateDynamicMaterialInstance() : nullptr;
	if (!DecalMaterial)
	{
		return;
	}
	Decal->SetRelativeScale3D(FVector(1.0));
	DecalMaterial->SetScalarParameterValue(Visuals.DecalDynamicTextureParameterName, FMath::FRandRange(Visuals.DynamicTextureParameterMin, Visuals.DynamicTextureParameterMax));
	FExplosionDecalsData& Entry = SpawnedExplosionDecalsData.AddDefaulted_GetRef();
	Entry.SpawnedDecalMaterial = DecalMaterial;
	Entry.Decal = Decal;
	Entry.FadeDuration = FMath::FRandRange(Visuals.DecalLifeTimeMin, Visuals.DecalLifeTimeMax);
	// Kept as the full value that the fade curve scales down from.
	Entry.StartOpacity = DecalMaterial->K2_GetScalarParameterValue(Visuals.BloodyExplosionDecalOpacityParameterName);
}

void UBloodSpatterComponent::FadeExplosionDecals()
{
	const FBloodyExplosionVisualsData& Visuals = ExplosionVisualData;
	// Elapsed time grows by the nominal interval, not by measured time. With a maximum of 1 and
	// steps of 0.25, the fifth call still updates at 1.25 and the sixth stops the timer, so even
	// the longest fade reaches the end of its curve.
	if (ExplosionFadeElapsed > Visuals.DecalLifeTimeMax)
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(DecalFadeTimer);
		}
		return;
	}
	ExplosionFadeElapsed += Visuals.DecalFadeoutTimeBetweenUpdates;
	const UCurveFloat* Curve = Visuals.DecalFadeoutCurve;
	// Time has already advanced above, so the timer still ends when there is no curve.
	if (!Curve)
	{
		return;
	}
	float MinTime = 0.f;
	float MaxTime = 0.f;
	float MinValue = 0.f;
	float MaxValue = 0.f;
	Curve->GetTimeRange(MinTime, MaxTime);
	Curve->GetValueRange(MinValue, MaxValue);
	// A curve with no extent in time or value describes no fade, so the opacities stay as they
	// are.
	if (MinTime == MaxTime || MinValue == MaxValue)
	{
		return;
	}
	int32 Index = 0;
	while (Index < SpawnedExplosionDecalsData.Num())
	{
		FExplosionDecalsData& Entry = SpawnedExplosionDecalsData[Index];
		if (!Entry.Decal.IsValid())
		{
			// The last entry takes its place and is looked at next.
			SpawnedExplosionDecalsData.RemoveAtSwap(Index);
			continue;
		}
		// The curve is read over 0 to 1 of each decal's own duration. At 2 seconds of 4 it is read
		// at 0.5; a value of 0.6 with a start opacity of 0.8 gives 0.48. A zero duration means
		// fully faded and avoids the division.
		const float Value = Entry.FadeDuration == 0.f ? 0.f : Curve->GetFloatValue(FMath::Clamp(ExplosionFadeElapsed / Entry.FadeDuration, 0.f, 1.f)) * Entry.StartOpacity;
		if (Entry.SpawnedDecalMaterial)
		{
			// The clamp keeps a curve that goes above 1 or below 0 within the decal's original
			// opacity.
			Entry.SpawnedDecalMaterial->SetScalarParameterValue(Visuals.BloodyExplosionDecalOpacityParameterName, FMath::Clamp(Value, 0.f, Entry.StartOpacity));
		}
		++Index;
	}
}
