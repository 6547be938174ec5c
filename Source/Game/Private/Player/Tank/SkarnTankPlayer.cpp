/*
 * Drives a tracked vehicle that a player can take over, with paired light guns, alternating heavy
 * guns and a rocket pod. Input handlers mostly store intent or start weapons, and Tick turns that
 * intent into speed, rotation, tilt and track offsets. Ground traces feed two maps: heights under
 * the four middle pivots tilt the body, and distances under the four corners move the tracks. The
 * heavy guns run on a loop of shot events and timers around one shared ammunition count, while the
 * rockets follow a small state machine fed by loading time and a montage. Possession by a player
 * sets up the HUD, detective mode and refill timer, and UnPossessed takes them down.
 */
#include "Player/Tank/SkarnTankPlayer.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/PivotComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "TimerManager.h"
#include "Weapons/Firearms/Rifle.h"

ASkarnTankPlayer::ASkarnTankPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;

	GameplayComponent = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
	CharacterOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("CharacterOnMap"));
	CharacterOnMapComponent->Type = EMapPOIType::VE_Enemy;
	CharacterOnMapComponent->bShowOnIntranetMap = true;
	CharacterOnMapComponent->bShowOnFogOfWar = true;
	CharacterOnMapComponent->bActivateOnStart = false;
	CharacterOnMapComponent->Z = 1;
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	DetectiveComponent = CreateDefaultSubobject<UDetectiveModeComponent>(TEXT("DetectiveComponent"));
	WeaponLeftLight = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponLeftLight"));
	WeaponLeftHeavy = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponLeftHeavy"));
	WeaponRightLight = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponRightLight"));
	WeaponRightHeavy = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponRightHeavy"));
	RocketsWeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("RocketsWeaponComponent"));
	TracePivotFront = CreateDefaultSubobject<UPivotComponent>(TEXT("PivotFront"));
	TracePivotBack = CreateDefaultSubobject<UPivotComponent>(TEXT("PivotBack"));
	TracePivotLeft = CreateDefaultSubobject<UPivotComponent>(TEXT("PivotLeft"));
	TracePivotRight = CreateDefaultSubobject<UPivotComponent>(TEXT("PivotRight"));
	TracePivotFrontLeft = CreateDefaultSubobject<UPivotComponent>(TEXT("TracePivotFrontLeft"));
	TracePivotFrontRight = CreateDefaultSubobject<UPivotComponent>(TEXT("TracePivotFrontRight"));
	TracePivotBackLeft = CreateDefaultSubobject<UPivotComponent>(TEXT("TracePivotBackLeft"));
	TracePivotBackRight = CreateDefaultSubobject<UPivotComponent>(TEXT("TracePivotBackRight"));

	// The maps hold different measures: GroundHeights keeps world heights under the middle pivots,
	// TrackTargets keeps offsets relative to the mesh for the corners. A pivot has to be in one of
	// them to be attached to the mesh by the loops below.
	for (UPivotComponent* Pivot : {TracePivotFront.Get(), TracePivotBack.Get(), TracePivotLeft.Get(), TracePivotRight.Get()})
	{
		GroundHeights.Add(Pivot, 0.f);
	}
	for (UPivotComponent* Corner : {TracePivotFrontLeft.Get(), TracePivotFrontRight.Get(), TracePivotBackLeft.Get(), TracePivotBackRight.Get()})
	{
		TrackTargets.Add(Corner, 0.f);
	}
	if (USkeletalMeshComponent* TankMesh = GetMesh())
	{
		for (const TPair<USceneComponent*, float>& Entry : GroundHeights)
		{
			Entry.Key->SetupAttachment(TankMesh);
		}
		for (const TPair<USceneComponent*, float>& Entry : TrackTargets)
		{
			Entry.Key->SetupAttachment(TankMesh);
		}
	}
}

void ASkarnTankPlayer::PostInitializeComponents()
{
	Super::PostInitializeComponents();
}

void ASkarnTankPlayer::BeginPlay()
{
	Super::BeginPlay();
	if (AController* OwnController = GetController())
	{
		OwnController->SetControlRotation(GetActorRotation());
	}
	else
	{
		UPawnFunctionLibrary::SetSightStimulusSource(*this, false);
	}
	TankCamera = FindComponentByClass<UCameraComponent>();
	TrackWidth = FVector::Dist(TracePivotRight->GetComponentLocation(), TracePivotLeft->GetComponentLocation());
	TrackLength = FVector::Dist(TracePivotBack->GetComponentLocation(), TracePivotFront->GetComponentLocation());
	// Equal heights under the pivots give a target pitch and roll of 0, so the tank levels out
	// until the first ground trace brings real values.
	const float ActorZ = float(GetActorLocation().Z);
	for (TPair<USceneComponent*, float>& Entry : GroundHeights)
	{
		Entry.Value = ActorZ;
	}
	for (TPair<USceneComponent*, float>& Entry : TrackTargets)
	{
		Entry.Value = 0.f;
	}
	// The copy also supplies the keys: UpdateTracks walks TrackOffsets and adds none, so with an
	// empty map the tracks would not move.
	TrackOffsets = TrackTargets;
	HeavyAmmoAmount = 0;
	for (UWeaponComponent* Heavy : {WeaponLeftHeavy.Get(), WeaponRightHeavy.Get()})
	{
		if (ARifle* Rifle = Heavy ? Cast<ARifle>(Heavy->GetCurrentWeapon()) : nullptr)
		{
			Rifle->OnShotTaken.AddUObject(this, &ASkarnTankPlayer::HeavyShotTaken);
		}
	}
	RocketLoadTime = 0.f;
	RocketState = 0;
	if (TargetComponent)
	{
		TargetComponent->SetHiddenInGame(true);
		TargetComponent->SetUsingAbsoluteRotation(true);
	}
}

// ---- Possession ----

void ASkarnTankPlayer::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	APlayerController* PlayerController = Cast<APlayerController>(NewController);
	// Other controllers get no HUD, no ammunition refill and no sight stimulus from here.
	if (!PlayerController)
	{
		return;
	}
	HUDWidget = CreateWidget<UUserWidget>(PlayerController, HUDClass.Get());
	if (HUDWidget)
	{
		HUDWidget->AddToViewport(0);
	}
	if (DetectiveComponent)
	{
		DetectiveComponent->ActivateMode(false);
	}
	if (UWorld* World = GetWorld())
	{
		// A looping timer that adds one round per interval; UnPossessed clears it, so the count
		// stands still without a player.
		World->GetTimerManager().SetTimer(HeavyAmmoRefillTimer, this, &ASkarnTankPlayer::HeavyAmmoRefill, HeavyAmmoRefillTime, true);
	}
	TankPlayerController = Cast<AMyPlayerController>(PlayerController);
	UPawnFunctionLibrary::SetSightStimulusSource(*this, true);
}

void ASkarnTankPlayer::UnPossessed()
{
	Super::UnPossessed();
	if (HUDWidget)
	{
		HUDWidget->RemoveFromParent();
		HUDWidget = nullptr;
	}
	// The release of a button still held at this moment no longer reaches this pawn, so both kinds
	// of fire are ended here. Both calls do nothing if their button was not held.
	StopLightFire();
	ShootHeavyReleased();
	if (DetectiveComponent)
	{
		DetectiveComponent->DeactivateMode(false, false);
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(HeavyAmmoRefillTimer);
	}
	TankPlayerController = nullptr;
	ForwardInput = 0.f;
	if (RocketState == 2)
	{
		CloseRocketPod();
		if (TargetComponent)
		{
			TargetComponent->SetHiddenInGame(true);
		}
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, false);
}

// The tank takes the side of whoever drives it. Without a driver, or with a player controller of
// another class than AMyPlayerController, it belongs to no team.
FGenericTeamId ASkarnTankPlayer::GetGenericTeamId() const
{
	const AMyPlayerController* PlayerController = TankPlayerController.Get();
	return PlayerController ? PlayerController->GetGenericTeamId() : FGenericTeamId::NoTeam;
}

// ---- Input ----

void ASkarnTankPlayer::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}
	UInputComponent& Input = *PlayerInputComponent;
	Input.BindAxis(TEXT("MoveForward"), this, &ASkarnTankPlayer::MoveForward);
	Input.BindAxis(TEXT("MoveRight"), this, &ASkarnTankPlayer::MoveRight);
	// Yaw goes to the control rotation through the pawn's own method, while LookUp keeps pitch in
	// CameraPitch. The cast gives the template one class for both the object and the method.
	Input.BindAxis(TEXT("Turn"), static_cast<APawn*>(this), &APawn::AddControllerYawInput);
	Input.BindAxis(TEXT("LookUp"), this, &ASkarnTankPlayer::LookUp);
	Input.BindAction(TEXT("SkarnTankShootLeft"), IE_Pressed, this, &ASkarnTankPlayer::ShootLightPressed);
	Input.BindAction(TEXT("SkarnTankShootLeft"), IE_Released, this, &ASkarnTankPlayer::ShootLightReleased);
	Input.BindAction(TEXT("SkarnTankShootRight"), IE_Pressed, this, &ASkarnTankPlayer::ShootHeavyPressed);
	Input.BindAction(TEXT("SkarnTankShootRight"), IE_Released, this, &ASkarnTankPlayer::ShootHeavyReleased);
	Input.BindAction(TEXT("SkarnTankRockets"), IE_Pressed, this, &ASkarnTankPlayer::RocketsPressed);
}

void ASkarnTankPlayer::MoveForward(float Value)
{
	ForwardInput = Value;
}

void ASkarnTankPlayer::MoveRight(float Value)
{
	TurnInput = Value;
}

// Positive input lowers the pitch. With a limit of 30, a pitch of 29 and a value of -5 end at 30.
// Axis handlers run with a value of 0 too, and that is how the correction UpdateGroundAlignment
// makes to CameraPitch reaches the camera when the player does not touch the stick.
void ASkarnTankPlayer::LookUp(float Value)
{
	CameraPitch = FMath::Clamp(CameraPitch - Value, -PitchLimit, PitchLimit);
	if (TankCamera)
	{
		TankCamera->SetRelativeRotation(FRotator(CameraPitch + 90.f, 90.f, 0.f));
	}
}

void ASkarnTankPlayer::ShootLightPressed()
{
	for (UWeaponComponent* Light : {WeaponLeftLight.Get(), WeaponRightLight.Get()})
	{
		if (Light)
		{
			Light->StartShooting();
		}
	}
	bLightFireHeld = true;
}

void ASkarnTankPlayer::ShootLightReleased()
{
	StopLightFire();
}

void ASkarnTankPlayer::StopLightFire()
{
	if (!bLightFireHeld)
	{
		return;
	}
	for (UWeaponComponent* Light : {WeaponLeftLight.Get(), WeaponRightLight.Get()})
	{
		if (Light)
		{
			Light->StopShooting(false);
		}
	}
	bLightFireHeld = false;
}

void ASkarnTankPlayer::ShootHeavyPressed()
{
	if (UWeaponComponent* Heavy = GetNextHeavyWeapon())
	{
		Heavy->StartShooting();
	}
	// Set even when no shot could be fired, so that HeavyAmmoRefill can resume fire for a held
	// button once a round arrives.
	bHeavyFireHeld = true;
}

void ASkarnTankPlayer::ShootHeavyReleased()
{
	if (!bHeavyFireHeld)
	{
		return;
	}
	// Both sides are stopped because bHeavyLeftNext may have flipped since the press. Clearing the
	// timer below keeps a shot queued by this press from firing during a quick second press.
	for (UWeaponComponent* Heavy : {WeaponLeftHeavy.Get(), WeaponRightHeavy.Get()})
	{
		if (Heavy)
		{
			Heavy->StopShooting(false);
		}
	}
	bHeavyFireHeld = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(HeavyShotTimer);
	}
}

UWeaponComponent* ASkarnTankPlayer::GetNextHeavyWeapon() const
{
	return bHeavyLeftNext ? WeaponLeftHeavy.Get() : WeaponRightHeavy.Get();
}

// ---- Heavy guns ----

void ASkarnTankPlayer::SetHeavyClips(int32 Ammo) const
{
	for (UWeaponComponent* Heavy : {WeaponLeftHeavy.Get(), WeaponRightHeavy.Get()})
	{
		if (ARifle* Rifle = Heavy ? Cast<ARifle>(Heavy->GetCurrentWeapon()) : nullptr)
		{
			// The real count is HeavyAmmoAmount, shared by both guns. The clip serves as a switch
			// here: callers write 0 when the shared count runs out and 1 when the first round is
			// back.
			Rifle->CurrentAmmoInClip = Ammo;
		}
	}
}

// Runs after a shot from either heavy gun and keeps the alternation going: it takes a round from
// the shared count, flips the side and schedules HeavyShotNext, whose shot leads back here. The
// rate is in shots per minute, so 120 gives a delay of 60 / 120 = 0.5 seconds.
void ASkarnTankPlayer::HeavyShotTaken()
{
	--HeavyAmmoAmount;
	if (HeavyAmmoAmount == 0)
	{
		// The heavy guns stay dry until the next refilled round.
		SetHeavyClips(0);
	}
	bHeavyLeftNext = !bHeavyLeftNext;
	// The pace of the alternation is the right gun's rate; without a rifle rated to fire there is
	// no pace, and the next side waits for the next press.
	const ARifle* PaceRifle = WeaponRightHeavy ? Cast<ARifle>(WeaponRightHeavy->GetCurrentWeapon()) : nullptr;
	const float RateOfFire = PaceRifle ? PaceRifle->GetRateOfFire() : 0.f;
	UWorld* World = GetWorld();
	if (RateOfFire > 0.f && World)
	{
		World->GetTimerManager().SetTimer(HeavyShotTimer, this, &ASkarnTankPlayer::HeavyShotNext, 60.f / RateOfFire, false);
	}
}

void ASkarnTankPlayer::HeavyShotNext()
{
	if (!bHeavyFireHeld)
	{
		return;
	}
	if (UWeaponComponent* Heavy = GetNextHeavyWeapon())
	{
		Heavy->StartShooting();
	}
}

void ASkarnTankPlayer::HeavyAmmoRefill()
{
	if (HeavyAmmoAmount >= HeavyAmmoMaxAmount)
	{
		return;
	}
	++HeavyAmmoAmount;
	// Going from 0 to 1 is the step that ends the dry spell. Without a shot there is no
	// HeavyShotTaken and so no timer, which is why a held button has to be served from here; later
	// rounds just raise the count.
	if (HeavyAmmoAmount == 1)
	{
		SetHeavyClips(1);
		if (bHeavyFireHeld)
		{
			HeavyShotNext();
		}
	}
}

// ---- Rockets ----

void ASkarnTankPlayer::RocketsPressed()
{
	// The exact comparison works because UpdateRocketLoading assigns RocketsLoadingTime itself
	// when loading ends. Presses before that go to ShootRockets with false.
	if (RocketLoadTime != RocketsLoadingTime)
	{
		ShootRockets(false);
		return;
	}
	// State 0 is closed, 1 opening and 2 ready. One press opens the pod and shows the marker,
	// OnRocketsReady moves 1 to 2, and the next press fires and closes.
	switch (RocketState)
	{
	case 0:
		PlayAnimMontage(RocketsMontage, 1.f);
		RocketState = 1;
		OnPreparingStarted();
		if (TargetComponent)
		{
			TargetComponent->SetHiddenInGame(false);
			TargetComponent->SetUsingAbsoluteLocation(true);
		}
		break;
	case 2:
		ShootRockets(true);
		CloseRocketPod();
		break;
	default:
		// Still opening: the montage reports when the pod is ready.
		break;
	}
}

void ASkarnTankPlayer::OnRocketsReady()
{
	RocketState = 2;
}

void ASkarnTankPlayer::CloseRocketPod()
{
	USkeletalMeshComponent* TankMesh = GetMesh();
	if (UAnimInstance* AnimInstance = TankMesh ? TankMesh->GetAnimInstance() : nullptr)
	{
		// Without a montage argument the jump applies to the montages now active, so the open pod
		// animation runs on into its closing section. Resetting the time below starts the next
		// load.
		AnimInstance->Montage_JumpToSection(CloseMontageSectionName);
	}
	RocketLoadTime = 0.f;
	RocketState = 0;
	if (TargetComponent)
	{
		TargetComponent->SetUsingAbsoluteLocation(true);
	}
}

float ASkarnTankPlayer::GetRocketLoadingProgress() const
{
	// With a loading time of 3 seconds out of 12 the result is 0.25; a total of 0 counts as loaded
	// and avoids the division.
	return RocketsLoadingTime > 0.f ? RocketLoadTime / RocketsLoadingTime : 1.f;
}

float ASkarnTankPlayer::GetTrackOffset(USceneComponent* Comp) const
{
	const float* Offset = TrackOffsets.Find(Comp);
	return Offset ? *Offset : 0.f;
}

// ---- Tick ----

void ASkarnTankPlayer::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!GetController())
	{
		return;
	}
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	// Off the ground the speed, heights and track offsets keep their last values, while turning,
	// tilt, loading and the marker go on. The traces come before UpdateTracks and
	// UpdateGroundAlignment so that both work with results from this tick.
	if (Movement && Movement->IsMovingOnGround())
	{
		UpdateDrive(DeltaSeconds);
		UpdateGroundTraces();
		UpdateTracks(DeltaSeconds);
	}
	UpdateTurning();
	UpdateGroundAlignment(DeltaSeconds);
	UpdateRocketLoading(DeltaSeconds);
	UpdateAimMarker();
}

// Picks one of three rates: neutral deceleration without input, acceleration when the input agrees
// with the motion or the tank stands still, and braking when it opposes the motion. At a speed of
// 10, neutral deceleration of 300 over 0.1 seconds would give -20, which is held at 0. Sign of 0
// is 0, so a resting tank without input stays at rest.
void ASkarnTankPlayer::UpdateDrive(float DeltaSeconds)
{
	const float Speed = ForwardSpeed;
	const float Input = ForwardInput;
	float Change = 0.f;
	if (Input == 0.f)
	{
		Change = -FMath::Sign(Speed) * NeutralDeceleration;
	}
	else if (Speed * Input >= 0.f)
	{
		Change = FMath::Sign(Input) * Acceleration;
	}
	else
	{
		Change = -FMath::Sign(Speed) * BreakDeceleration;
	}
	float NewSpeed = Speed + Change * DeltaSeconds;
	// Slowing down stops at 0; it never turns into moving the other way within one step.
	if (Change * Speed < 0.f && NewSpeed * Speed < 0.f)
	{
		NewSpeed = 0.f;
	}
	// Partial input lowers the top speed. With a maximum of 600, acceleration 200 and braking 500,
	// easing from full to half input at 600 gives 620 after a 0.1-second step, which is then
	// pulled back by 50 to 570 on the way to 300.
	const float TopSpeed = Input * MaxSpeed;
	if (Speed * Input > 0.f && FMath::Abs(NewSpeed) > FMath::Abs(TopSpeed))
	{
		NewSpeed = FMath::FInterpConstantTo(NewSpeed, TopSpeed, DeltaSeconds, BreakDeceleration);
	}
	ForwardSpeed = NewSpeed;
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		// ForwardSpeed is the source and Velocity is overwritten from it, which removes sideways
		// drift.
		Movement->Velocity = GetActorForwardVector() * double(NewSpeed);
	}
}

void ASkarnTankPlayer::UpdateGroundTraces()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const FCollisionQueryParams Params(TEXT("TankGround"), false, this);
	for (TPair<USceneComponent*, float>& Entry : GroundHeights)
	{
		const FVector Start = Entry.Key->GetComponentLocation();
		const FVector End = Start - FVector(0.0, 0.0, DownTraceLength);
		FHitResult Hit;
		// These traces go straight down in the world, since pitch and roll come from world
		// heights. A miss counts as ground at the end of the trace, so the tank leans towards a
		// drop.
		Entry.Value = World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params) ? float(Hit.Location.Z) : float(End.Z);
	}

	// One corner per tick, in turn, keeps the cost of the tracks low.
	static int32 CornerIndex = 0;
	const int32 Index = CornerIndex;
	CornerIndex = (CornerIndex + 1) % 4;
	int32 Counted = 0;
	for (TPair<USceneComponent*, float>& Entry : TrackTargets)
	{
		if (Counted++ != Index)
		{
			continue;
		}
		USceneComponent* Corner = Entry.Key;
		const FVector Start = Corner->GetComponentLocation();
		const FVector End = Start - GetActorUpVector() * double(DownTraceLength);
		FHitResult Hit;
		const bool bHit = World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
		const UCapsuleComponent* Capsule = GetCapsuleComponent();
		const double Scale = Capsule ? Capsule->GetComponentScale().GetAbsMin() : 1.0;
		const double Distance = bHit ? double(Hit.Distance) : double(DownTraceLength);
		// Height of the ground relative to the mesh origin, traced along the tank's own up axis.
		// At scale 1, a corner 50 above the origin with ground 60 below it gives -10, so the track
		// hangs 10 lower; a miss gives the lowest offset.
		Entry.Value = float(Corner->GetRelativeLocation().Z * Scale - Distance);
		break;
	}
}

void ASkarnTankPlayer::UpdateTracks(float DeltaSeconds)
{
	for (TPair<USceneComponent*, float>& Entry : TrackOffsets)
	{
		const float* Target = TrackTargets.Find(Entry.Key);
		if (Target)
		{
			// Constant speed hides the jumps in the targets, which are refreshed one corner at a
			// time.
			Entry.Value = FMath::FInterpConstantTo(Entry.Value, *Target, DeltaSeconds, TracksInterpSpeed);
		}
	}
}

void ASkarnTankPlayer::UpdateTurning()
{
	// Without a positive top speed the standstill step is all there is.
	const float SpeedShare = MaxSpeed > 0.f ? FMath::Abs(ForwardSpeed) / MaxSpeed : 0.f;
	// Blends between the two turning rates by speed. With 2 at standstill and 1 at top speed, half
	// speed and a TurnInput of 1 give 2 + 0.5 * (1 - 2) = 1.5 degrees.
	const float Step = (RotationSpeedOnNoSpeed + SpeedShare * (RotationSpeedOnMaxSpeed - RotationSpeedOnNoSpeed)) * TurnInput;
	TurnInput = Step;
	// Reversing turns the other way, as a tracked machine backing up does.
	AddActorLocalRotation(FRotator(0.f, ForwardInput < 0.f ? -Step : Step, 0.f));
}

// Tilts the body towards the slope between opposite pivots. A front 30 higher than the back over a
// length of 300 gives atan(0.1), about 5.7 degrees nose up; a higher left side gives positive
// roll. Pivots that coincide have no length to divide by, so the rotation is left alone.
void ASkarnTankPlayer::UpdateGroundAlignment(float DeltaSeconds)
{
	const float* Front = GroundHeights.Find(TracePivotFront.Get());
	const float* Back = GroundHeights.Find(TracePivotBack.Get());
	const float* Left = GroundHeights.Find(TracePivotLeft.Get());
	const float* Right = GroundHeights.Find(TracePivotRight.Get());
	if (!Front || !Back || !Left || !Right || TrackLength <= 0.0 || TrackWidth <= 0.0)
	{
		return;
	}
	const float TargetPitch = FMath::RadiansToDegrees(float(FMath::Atan(double(*Front - *Back) / TrackLength)));
	const float TargetRoll = FMath::RadiansToDegrees(float(FMath::Atan(double(*Left - *Right) / TrackWidth)));
	FRotator Rotation = GetActorRotation();
	const float OldPitch = float(Rotation.Pitch);
	Rotation.Pitch = FMath::FInterpConstantTo(float(Rotation.Pitch), TargetPitch, DeltaSeconds, PitchAndRollInterpSpeed);
	Rotation.Roll = FMath::FInterpConstantTo(float(Rotation.Roll), TargetRoll, DeltaSeconds, PitchAndRollInterpSpeed);
	SetActorRotation(Rotation);
	// The body tilts under the camera; the view keeps its pitch.
	CameraPitch -= float(Rotation.Pitch) - OldPitch;
}

void ASkarnTankPlayer::UpdateRocketLoading(float DeltaSeconds)
{
	if (RocketLoadTime >= RocketsLoadingTime)
	{
		return;
	}
	RocketLoadTime += DeltaSeconds;
	if (RocketLoadTime >= RocketsLoadingTime)
	{
		// Cutting off the overshoot gives RocketsPressed its exact match, and the early return
		// above keeps OnRocketsAvailable to one call per load.
		RocketLoadTime = RocketsLoadingTime;
		OnRocketsAvailable();
	}
}

void ASkarnTankPlayer::UpdateAimMarker()
{
	if (!TargetComponent || TargetComponent->bHiddenInGame || !TargetComponent->IsVisible() || RocketState == 0)
	{
		return;
	}
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	// Without a blocking hit the marker keeps its last position.
	if (PlayerController && PlayerController->Closest.bBlockingHit)
	{
		TargetComponent->SetWorldLocation(PlayerController->Closest.Location);
	}
}
