#include "Weapons/Projectiles/Projectile.h"

#include "Components/SphereComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/EffectsPool.h"
#include "NiagaraComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"
#include "Weapons/Weapon.h"

namespace ProjectilePrivate
{
const FName WeaponTraceTag(TEXT("WeaponTrace"));

FVector UnitOrZero(const FVector& Vector)
{
	return Vector.SizeSquared() < 1e-8 ? FVector::ZeroVector : Vector.GetSafeNormal();
}

FVector ShotDirectionOf(const FHitResult& Hit)
{
	return UnitOrZero(Hit.TraceEnd - Hit.TraceStart);
}

FVector LerpScale(const FVector& From, const FVector& To, float Alpha)
{
	return FVector(FMath::Lerp(From.X, To.X, double(Alpha)), FMath::Lerp(From.Y, To.Y, double(Alpha)), FMath::Lerp(From.Z, To.Z, double(Alpha)));
}

float CurveSpan(const UCurveFloat* Curve, float& OutMinTime)
{
	float MinTime = 0.f;
	float MaxTime = 0.f;
	Curve->FloatCurve.GetTimeRange(MinTime, MaxTime);
	OutMinTime = MinTime;
	return MaxTime;
}
}

AProjectile::AProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	DamageTypeClass = UMyDamageType::StaticClass();

	UpdateComponent = CreateDefaultSubobject<USphereComponent>(TEXT("UpdateComponent"));
	UpdateComponent->InitSphereRadius(0.5f);
	UpdateComponent->SetCanEverAffectNavigation(false);
	UpdateComponent->SetGenerateOverlapEvents(true);
	UpdateComponent->SetCollisionProfileName(TEXT("Projectile"));
	RootComponent = UpdateComponent;

	ProjectileMovementComponent = CreateDefaultSubobject<UMyProjectileMovementComponent>(TEXT("ProjectileMovement"));
	ProjectileMovementComponent->SetUpdatedComponent(UpdateComponent);
	ProjectileMovementComponent->InitialSpeed = 5000.f;
	ProjectileMovementComponent->MaxSpeed = 5000.f;
	ProjectileMovementComponent->ProjectileGravityScale = 0.f;
	ProjectileMovementComponent->bRotationFollowsVelocity = true;

	TrailComponent = CreateDefaultSubobject<UNiagaraComponent>(TEXT("Trail"));
	TrailComponent->SetupAttachment(UpdateComponent);
}

// ---- Set-up ----

void AProjectile::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->OnProjectileStop.AddUniqueDynamic(this, &AProjectile::OnImpact);
		if (!ProjectileMovementComponent->SpeedCurve)
		{
			ProjectileMovementComponent->SpeedCurve = SpeedCurve;
		}
	}
	if (UpdateComponent)
	{
		UpdateComponent->OnComponentBeginOverlap.AddUniqueDynamic(this, &AProjectile::OnBoxBeginOverlap);
		UpdateComponent->OnComponentEndOverlap.AddUniqueDynamic(this, &AProjectile::OnBoxEndOverlap);
	}
}

void AProjectile::BeginPlay()
{
	Super::BeginPlay();
	InterpFunction = bUseConstInterp ? &FMath::VInterpConstantTo : &FMath::VInterpTo;
}

void AProjectile::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

// ---- Launch ----

void AProjectile::InitState()
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	FVector ShooterVelocity = Owner->GetVelocity();
	if (const AWeapon* Weapon = Cast<AWeapon>(Owner))
	{
		const APawn* Holder = Weapon->GetOwnerCharacter();
		ShooterVelocity = Holder ? Holder->GetVelocity() : FVector::ZeroVector;
	}
	OwnerVelocity = ShooterVelocity * double(OwnerVelocityScale);

	SetActorScale3D(ScaleCurve ? ProjectilePrivate::LerpScale(ScaleStartingValue, ScaleEndingValue, ScaleCurve->GetFloatValue(0.f)) : ScaleStartingValue);

	ForwardedHitFlag = false;
	CollideWithPlayerOverride = 2;
	bExploded = false;
	bImpacted = false;
	bInPool = false;

	const UWorld* World = GetWorld();
	if (UMyProjectileMovementComponent* Movement = ProjectileMovementComponent)
	{
		Movement->LaunchTime = World ? World->GetTimeSeconds() : 0.f;
		if (Movement->SpeedCurve)
		{
			Movement->InitialSpeed = Movement->SpeedCurve->GetFloatValue(0.f) * Movement->MaxSpeed;
		}
		USceneComponent* Root = GetRootComponent();
		const double Speed = double(FMath::Max(0.f, FMath::Min(Movement->MaxSpeed, Movement->InitialSpeed)));
		Movement->Velocity = (Root ? Root->GetForwardVector() : GetActorForwardVector()) * Speed;
		if (!Movement->UpdatedComponent)
		{
			Movement->SetUpdatedComponent(Root);
		}
	}

	if (SurroundingParticle && GetRootComponent())
	{
		const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
		const UOptimizationSettings* Settings = GameState ? GameState->OptimizationSettings.Get() : nullptr;
		const FTransform Transform = GetRootComponent()->GetComponentTransform();
		if (!Settings || Settings->ShouldSpawnParticlesAtLocation(Transform.GetLocation()))
		{
			FEffectsPool::SpawnEmitterAtLocation(GetWorld(), SurroundingParticle, Transform.GetLocation(), Transform.Rotator(), Transform.GetScale3D());
		}
	}
	ReceiveInitState();
}

void AProjectile::ApplyLifeSpan()
{
	float Seconds = InitialLifeSpan;
	if (bSetLifeSpanFromRange)
	{
		// Without a max speed the range says nothing: the class's own span stays.
		const float Speed = ProjectileMovementComponent ? ProjectileMovementComponent->MaxSpeed : 0.f;
		if (Speed > 0.f)
		{
			Seconds = Range / Speed;
			if (SpeedCurve)
			{
				float MinTime = 0.f;
				const float MaxTime = ProjectilePrivate::CurveSpan(SpeedCurve, MinTime);
				Seconds += MaxTime - MinTime;
			}
		}
	}
	SetLifeSpan(Seconds);
}

// ---- Flight ----

void AProjectile::UpdateOwnerVelocity(float DeltaTime)
{
	if (PlayerVelocityCorrectionInterpSpeed > 0.f)
	{
		const auto Interp = InterpFunction ? InterpFunction : &FMath::VInterpTo;
		OwnerVelocity = Interp(OwnerVelocity, FVector::ZeroVector, DeltaTime, PlayerVelocityCorrectionInterpSpeed);
	}
}

void AProjectile::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (ScaleCurve)
	{
		const UWorld* World = GetWorld();
		float MinTime = 0.f;
		const float MaxTime = ProjectilePrivate::CurveSpan(ScaleCurve, MinTime);
		const float Time = FMath::Max(0.f, FMath::Min(MaxTime, (World ? World->GetTimeSeconds() : 0.f) - SpawnTime));
		SetActorScale3D(ProjectilePrivate::LerpScale(ScaleStartingValue, ScaleEndingValue, ScaleCurve->GetFloatValue(Time)));
	}
}

// ---- Becoming a hit ----

bool AProjectile::MayCollideWithPlayer() const
{
	switch (CollideWithPlayerOverride)
	{
	case 0:
		return false;
	case 1:
		return true;
	default:
		return bCanCollideWithPlayer;
	}
}

void AProjectile::OnImpact(const FHitResult& ImpactResult)
{
	if (bImpacted || bInPool)
	{
		return;
	}
	bImpacted = true;
	FProjectileHitInfo Info;
	Info.HitLocation = ImpactResult.ImpactPoint;
	Info.HitNormal = ImpactResult.ImpactNormal;
	Info.NormalImpulse = FVector::ZeroVector;
	Info.MyComp = UpdateComponent;
	Info.Other = ImpactResult.GetActor();
	Info.OtherComp = ImpactResult.GetComponent();
	HandleHit(Info, ImpactResult);
}

void AProjectile::OnBoxBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& SweepResult)
{
	AFPPCharacter* Player = Cast<AFPPCharacter>(OtherActor);
	if (!Player || SweepResult.Distance == 0.f || !MayCollideWithPlayer())
	{
		return;
	}
	FHitResult Hit = SweepResult;
	Hit.bBlockingHit = true;
	const bool bFromPlayerSide = SweepResult.GetActor() == this;
	if (bFromPlayerSide)
	{
		// The player's own sweep found us: seen from the projectile the normals point the other way.
		Hit.Normal = -Hit.Normal;
		Hit.ImpactNormal = -Hit.ImpactNormal;
		Hit.HitObjectHandle = FActorInstanceHandle(Player);
		Hit.Component = OtherComp;
	}
	if (OtherComp && (bFromPlayerSide || !Hit.PhysMaterial.IsValid()))
	{
		if (const FBodyInstance* Body = OtherComp->GetBodyInstance())
		{
			Hit.PhysMaterial = Body->GetSimplePhysicalMaterial();
		}
	}
	FProjectileHitInfo Info;
	Info.HitLocation = Hit.Location;
	Info.HitNormal = Hit.Normal;
	Info.NormalImpulse = Hit.ImpactNormal;
	Info.MyComp = UpdateComponent;
	Info.Other = Player;
	Info.OtherComp = OtherComp;
	HandleHit(Info, Hit);
}

void AProjectile::OnBoxEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 /*OtherBodyIndex*/)
{
	AFPPCharacter* Player = Cast<AFPPCharacter>(OtherActor);
	if (bInPool || !Player || !MayCollideWithPlayer())
	{
		return;
	}
	const FVector Location = OtherComp ? OtherComp->GetComponentLocation() : Player->GetActorLocation();
	const FVector Back = -ProjectilePrivate::UnitOrZero(GetVelocity());
	FHitResult Hit(Player, OtherComp, Location, Back);
	Hit.ImpactNormal = Back;
	Hit.bBlockingHit = true;
	FProjectileHitInfo Info;
	Info.HitLocation = Location;
	Info.HitNormal = Back;
	Info.NormalImpulse = FVector::ZeroVector;
	Info.MyComp = UpdateComponent;
	Info.Other = Player;
	Info.OtherComp = OtherComp;
	HandleHit(Info, Hit);
}

// ---- The hit ----

UExplosionComponent* AProjectile::FindDefaultExplosion() const
{
	UExplosionComponent* Explosion = FindComponentByClass<UExplosionComponent>();
	return Explosion && Explosion->bUseAsDefaultExplosion ? Explosion : nullptr;
}

void AProjectile::BroadcastExplode(const FProjectileHitInfo& Info, const FHitResult& Hit)
{
	OnProjectileExplode.Broadcast(Info.MyComp, Info.Other, Info.OtherComp, Info.HitLocation, Info.HitNormal, Info.NormalImpulse, Hit);
	OnProjectileExploded.Broadcast(this);
	bExploded = true;
}

void AProjectile::ExplodeWithDefaultExplosion(UExplosionComponent* Explosion, const FProjectileHitInfo& Info, const FHitResult& Hit)
{
	if (bUpdateRadialDamageWithWeaponConfig)
	{
		if (const ARifle* Rifle = Cast<ARifle>(GetOwner()))
		{
			Explosion->DamageParams.BaseDamage = Rifle->GetRadialDamage();
		}
	}
	Explosion->Explode(nullptr);
	BroadcastExplode(Info, Hit);
}

void AProjectile::Pierce(const FHitResult& Hit)
{
	AFPPRifle* Rifle = Cast<AFPPRifle>(GetOwner());
	const UWeaponUpgradeComponent* Upgrades = Rifle ? Rifle->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;
	UWorld* World = GetWorld();
	if (!Upgrades || !Upgrades->IsUpgradeActive(EWeaponUpgrade::Piercer) || !World)
	{
		return;
	}
	const FVector Direction = GetActorForwardVector();
	const FVector Start = Hit.Location;
	const FVector End = Start + Direction * double(Rifle->FPPWeaponConfig.PierceDistance);
	FCollisionQueryParams Params(ProjectilePrivate::WeaponTraceTag, false, Hit.GetActor());
	FHitResult Pierced;
	if (World->LineTraceSingleByChannel(Pierced, Start, End, ECC_GameTraceChannel4, Params) && Pierced.bBlockingHit)
	{
		Rifle->ProcessHit(Pierced, Direction, true, true, false, false);
	}
}

bool AProjectile::ShouldShowHitEffectAt(const FVector& Location) const
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	const UOptimizationSettings* Settings = GameState ? GameState->OptimizationSettings.Get() : nullptr;
	return !Settings || Settings->ShouldSpawnEffectAtLocation(Location);
}

void AProjectile::HandleHit(const FProjectileHitInfo& Info, const FHitResult& Hit)
{
	OnProjectileHit.Broadcast(Info.MyComp, Info.Other, Info.OtherComp, Info.HitLocation, Info.HitNormal, Info.NormalImpulse, Hit);
	OnProjectileHitEvent(Info.MyComp, Info.Other, Info.OtherComp, Info.HitLocation, Info.HitNormal, Info.NormalImpulse, Hit);
	if (!IsValid(this))
	{
		return;
	}

	Pierce(Hit);

	if (UExplosionComponent* Explosion = FindDefaultExplosion())
	{
		ExplodeWithDefaultExplosion(Explosion, Info, Hit);
	}
	else if (ARifle* Rifle = Cast<ARifle>(GetOwner()))
	{
		const bool bDealDamage = bDealDamageOnCollision && !bIsFakeShot && Info.Other != nullptr;
		const bool bShowEffects = Rifle->ProcessHit(Hit, ProjectilePrivate::ShotDirectionOf(Hit), bDealDamage, !bIsFakeShot, ForwardedHitFlag, bIsExplodingProjectile);
		if (bShowEffects && ShouldShowHitEffectAt(Info.HitLocation))
		{
			EmitProjectileHitEffect(Info.MyComp, Info.Other, Info.OtherComp, Info.HitLocation, Info.HitNormal, Info.NormalImpulse, Hit);
		}
		if (bIsExplodingProjectile && !bExploded)
		{
			DetonateProjectile(Info, false, Hit);
		}
	}

	if (bDestroyOnCollision)
	{
		Unregister();
	}
	else if (UpdateComponent)
	{
		UpdateComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
}

void AProjectile::DetonateProjectile(const FProjectileHitInfo& Info, bool /*bUnused*/, const FHitResult& Hit)
{
	FProjectileHitInfo At = Info;
	At.HitLocation = GetActorLocation();
	TArray<AActor*> Ignored;
	Ignored.Add(this);
	TArray<AActor*> Affected;
	UGlobalFunctionLibrary::ApplyRadialDamage(this, At.HitLocation, DamageParams, DamageTypeClass.Get(), Ignored, Affected, GetOwner(),
		GetInstigatorController());
	BroadcastExplode(At, Hit);
}

void AProjectile::ExplodeFromHit(const FHitResult& Hit, bool bNoDamage, AWeapon* Weapon, AController* InstigatorController)
{
	if (!Weapon)
	{
		return;
	}
	if (ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		const bool bDealDamage = bDealDamageOnCollision && !bNoDamage && Hit.GetActor() != nullptr;
		if (Rifle->ProcessHit(Hit, ProjectilePrivate::ShotDirectionOf(Hit), bDealDamage, !bNoDamage, ForwardedHitFlag, false)
			&& ShouldShowHitEffectAt(Hit.ImpactPoint))
		{
			EmitProjectileHitEffect(UpdateComponent, Hit.GetActor(), Hit.GetComponent(), Hit.ImpactPoint, Hit.ImpactNormal, FVector::ZeroVector, Hit);
		}
	}
	if (UExplosionComponent* Explosion = FindDefaultExplosion())
	{
		if (bUpdateRadialDamageWithWeaponConfig)
		{
			if (const ARifle* Rifle = Cast<ARifle>(Weapon))
			{
				Explosion->DamageParams.BaseDamage = Rifle->GetRadialDamage();
			}
		}
		Explosion->Explode(nullptr);
		FProjectileHitInfo Info;
		Info.HitLocation = Hit.Location;
		Info.HitNormal = Hit.ImpactNormal;
		Info.NormalImpulse = Hit.Normal;
		Info.MyComp = UpdateComponent;
		Info.Other = Hit.GetActor();
		Info.OtherComp = Hit.GetComponent();
		BroadcastExplode(Info, Hit);
	}
	else if (bIsExplodingProjectile)
	{
		bExploded = true;
		TArray<AActor*> Ignored;
		Ignored.Add(this);
		TArray<AActor*> Affected;
		UGlobalFunctionLibrary::ApplyRadialDamage(this, Hit.ImpactPoint, DamageParams, DamageTypeClass.Get(), Ignored, Affected, Weapon,
			InstigatorController);
	}
}

// ---- End of life ----

void AProjectile::LifeSpanExpired()
{
	// A pooled projectile outlives its flight: the span ends the flight, not the actor.
	if (bIsExplodingProjectile && !bExploded)
	{
		const FVector Location = GetActorLocation();
		FHitResult Hit(this, UpdateComponent, Location, -GetActorForwardVector());
		Hit.TraceStart = Location;
		Hit.TraceEnd = Location;
		if (ARifle* Rifle = Cast<ARifle>(GetOwner()))
		{
			Rifle->ProcessHit(Hit, GetActorForwardVector(), false, false, ForwardedHitFlag, false);
		}
		FProjectileHitInfo Info;
		Info.HitLocation = Location;
		Info.HitNormal = Hit.Normal;
		Info.MyComp = UpdateComponent;
		DetonateProjectile(Info, false, Hit);
	}
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->StopMovementImmediately();
	}
	Unregister();
}

void AProjectile::FellOutOfWorld(const UDamageType& DmgType)
{
	if (DmgType.bCausedByWorld)
	{
		Unregister();
		return;
	}
	Super::FellOutOfWorld(DmgType);
}

void AProjectile::OutsideWorldBounds()
{
	Unregister();
}

bool AProjectile::IsUnregisterPending() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(UnregisterTimer);
}

void AProjectile::Unregister()
{
	if (bInPool || IsUnregisterPending())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (DelayBeforeUnregister <= 0.f || !World)
	{
		ReturnToPool();
		return;
	}
	World->GetTimerManager().SetTimer(UnregisterTimer, this, &AProjectile::ReturnToPool, DelayBeforeUnregister);
}

void AProjectile::ReturnToPool()
{
	bInPool = true;
	FProjectilePool::Get().Release(this);
	OnProjectileUnregistered.Broadcast(this);
	// Listeners bind per flight.
	OnProjectileUnregistered.Clear();
	ProjectileUnregistered();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(UnregisterTimer);
	}
}

// ---- Pool ----

void AProjectile::SetReducedCollision(bool bReduced)
{
	if (bReduced == bReducedCollision)
	{
		return;
	}
	bReducedCollision = bReduced;
	const AProjectile* Defaults = GetClass()->GetDefaultObject<AProjectile>();
	const float DefaultRadius = Defaults && Defaults->UpdateComponent ? Defaults->UpdateComponent->GetUnscaledSphereRadius() : 0.5f;
	UpdateComponent->SetSphereRadius(bReduced ? 0.f : DefaultRadius);
}

void AProjectile::ActivateFromPool(const FVector& Location, const FRotator& Rotation, float InSpawnTime)
{
	// Placed while still without collision, so that leaving the pool's spot touches nothing.
	SetActorLocationAndRotation(Location, Rotation);
	SpawnTime = InSpawnTime;
	bInPool = false;
	SetActorEnableCollision(true);
	if (UpdateComponent)
	{
		UpdateComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	}
	SetActorTickEnabled(true);
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->SetComponentTickEnabled(true);
		ProjectileMovementComponent->Activate(true);
	}
	SetActorHiddenInGame(false);
	TArray<AActor*> Attached;
	GetAttachedActors(Attached, true, true);
	for (AActor* Child : Attached)
	{
		Child->SetActorHiddenInGame(false);
	}
}

void AProjectile::DeactivateToPool()
{
	bInPool = true;
	// The flight's clock stops with the flight (the class's span is kept for the next launch).
	const float ClassLifeSpan = InitialLifeSpan;
	SetLifeSpan(0.f);
	InitialLifeSpan = ClassLifeSpan;
	if (UpdateComponent)
	{
		UpdateComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		UpdateComponent->ClearMoveIgnoreActors();
	}
	SetActorEnableCollision(false);
	SetActorTickEnabled(false);
	// A waiting projectile follows its class's player rule until someone launches it otherwise.
	CollideWithPlayerOverride = 2;
	if (ProjectileMovementComponent)
	{
		// Detached without a stop: a return is no impact.
		ProjectileMovementComponent->Velocity = FVector::ZeroVector;
		ProjectileMovementComponent->SetUpdatedComponent(nullptr);
		ProjectileMovementComponent->SetComponentTickEnabled(false);
	}
	SetActorHiddenInGame(true);
	TArray<AActor*> Attached;
	GetAttachedActors(Attached, true, true);
	for (AActor* Child : Attached)
	{
		Child->SetActorHiddenInGame(true);
	}
}
