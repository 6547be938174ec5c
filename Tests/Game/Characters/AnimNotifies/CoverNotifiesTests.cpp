// Cover, breach and foot notifies on a character of a few bones in a real world: each notify
// through the notify driver on the component it addresses, the cover state deduction, the
// breach start playing its montages on the anim instance, the door's timers pacing hit and end, a
// foot notify reached by montage playback, and the gameplay notifies idle in an editor preview.

#include "CoverNotifiesTestTypes.h"
#include "TestWorld.h"

#include "AI/Covers/CoverComponent.h"
#include "AnimNotifies/AnimNotifyDriver.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/AnimNotifies/BlendToReferencePointAnimNotify.h"
#include "Characters/AnimNotifies/BreachAnimNotify.h"
#include "Characters/AnimNotifies/BreachedAnimNotify.h"
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"
#include "Characters/AnimNotifies/FootPlacedAnimNotify.h"
#include "Characters/AnimNotifies/StartBreachAnimNotify.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/BreachableComponent.h"
#include "Interaction/BreachingComponent.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

#include <gtest/gtest.h>

namespace
{
class CoverNotifies : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FCoverNotifyTestAssets>();
		Listener = NewObject<UBreachTestListener>(GetTransientPackage());
		Listener->AddToRoot();
		Listener->World = World->GetWorld();
	}

	void TearDown() override
	{
		if (Preview)
		{
			Preview->DestroyWorld(false);
			Preview = nullptr;
		}
		Listener->RemoveFromRoot();
		World.Reset();
		Assets.Reset();
	}

	UWorld* GetPreviewWorld()
	{
		if (!Preview)
		{
			Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("CoverNotifiesPreview")));
		}
		return Preview;
	}

	// The character in InWorld (the game world by default) with its mesh and anim instance; its
	// locomotion looks for stairs at each placed foot.
	ACoverNotifyTestCharacter* SpawnCharacter(UWorld* InWorld = nullptr)
	{
		UWorld* Target = InWorld ? InWorld : World->GetWorld();
		ACoverNotifyTestCharacter* Character = Target->SpawnActorDeferred<ACoverNotifyTestCharacter>(ACoverNotifyTestCharacter::StaticClass(),
			FTransform::Identity, nullptr, nullptr, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
		EXPECT_NE(Character, nullptr);
		if (!Character)
		{
			return nullptr;
		}
		Character->GetMesh()->SetSkeletalMesh(Assets->Mesh.Get());
		Character->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
		Character->Locomotion->bShouldUseStairsMovement = true;
		Character->Locomotion->FootLeftBoneName = FName(TEXT("ik_foot_l"));
		Character->Locomotion->FootRightBoneName = FName(TEXT("ik_foot_r"));
		Character->FinishSpawning(FTransform::Identity);
		return Character;
	}

	ABreachTestDoor* SpawnDoor(UWorld* InWorld = nullptr)
	{
		UWorld* Target = InWorld ? InWorld : World->GetWorld();
		ABreachTestDoor* Door = Target->SpawnActor<ABreachTestDoor>(FVector(300.0, 0.0, 0.0), FRotator::ZeroRotator);
		EXPECT_NE(Door, nullptr);
		if (Door)
		{
			Listener->Listen(Door->Breachable);
		}
		return Door;
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FCoverNotifyTestAssets> Assets;
	UBreachTestListener* Listener = nullptr;
	UWorld* Preview = nullptr;
};

TEST_F(CoverNotifies, BlendNotifyStartsTheCoverBlendWithItsTimeInTheAnimation)
{
	ACoverNotifyTestCharacter* Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	UAnimSequence* Approach = NewObject<UAnimSequence>(Assets->Keeper.Get());
	Approach->SequenceLength = 1.5f;
	UBlendToReferencePointAnimNotify* Notify = NewObject<UBlendToReferencePointAnimNotify>(Approach);
	FAnimNotifyDriver Driver(Character->GetMesh(), Approach);

	EXPECT_FALSE(Character->Cover->IsBlendToCoverRequested());
	Driver.Fire(Notify, 0.35f);
	EXPECT_TRUE(Character->Cover->IsBlendToCoverRequested());
	EXPECT_FLOAT_EQ(Character->Cover->GetBlendToCoverElapsedTime(), 0.35f);
	Driver.Fire(Notify, 1.1f);
	EXPECT_FLOAT_EQ(Character->Cover->GetBlendToCoverElapsedTime(), 1.1f);
}

// With deduction a finished transition leads on and any other state stays (no change is even
// announced); without it the state machine is asked for the notify's state (asking for the state
// it is in announces nothing). The same in a game and a preview world.
TEST_F(CoverNotifies, CoverStateFollowsTheDeductionTableInEveryWorld)
{
	using S = ECoverActionState;
	const struct
	{
		bool bDeduce;
		S NewState;
		S Current;
		S Expected;
		bool bAnnounced;
	} Cases[] = {
		{true, S::NONE, S::ENTER_COVER, S::IDLE, true},
		{true, S::NONE, S::BLEND_IDLE_TO_SHOOT, S::SHOOT_FROM_COVER, true},
		{true, S::IDLE, S::LEAVE_COVER, S::NONE, true},
		{true, S::LEAVE_COVER, S::IDLE, S::IDLE, false},
		{true, S::LEAVE_COVER, S::SHOOT_FROM_COVER, S::SHOOT_FROM_COVER, false},
		{true, S::ENTER_COVER, S::NONE, S::NONE, false},
		{true, S::NONE, S::CHANGE_SIDE, S::CHANGE_SIDE, false},
		{true, S::NONE, S::MOVE_TO_LINKED_COVER, S::MOVE_TO_LINKED_COVER, false},
		{false, S::CHANGE_SIDE, S::IDLE, S::CHANGE_SIDE, true},
		{false, S::NONE, S::ENTER_COVER, S::NONE, true},
		{false, S::IDLE, S::IDLE, S::IDLE, false},
	};
	UWorld* Worlds[] = {World->GetWorld(), GetPreviewWorld()};
	for (UWorld* Target : Worlds)
	{
		ACoverNotifyTestCharacter* Character = SpawnCharacter(Target);
		ASSERT_NE(Character, nullptr);
		UCoverNotifyTestCoverComponent* Cover = Character->Cover;
		int32 Announced = 0;
		Cover->OnActionStateChanged.AddUniqueDynamic(Listener, &UBreachTestListener::OnCoverStateChanged);
		Listener->CoverAnnouncements = &Announced;
		UAnimSequence* Animation = NewObject<UAnimSequence>(Assets->Keeper.Get());
		FAnimNotifyDriver Driver(Character->GetMesh(), Animation);
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << (Target == Preview ? "preview" : "game") << " world, deduce " << Case.bDeduce << ", from "
												<< int32(Case.Current) << ", new " << int32(Case.NewState));
			UCoverUpdateStateAnimNotify* Notify = NewObject<UCoverUpdateStateAnimNotify>(Animation);
			Notify->bShouldDeduceNewState = Case.bDeduce;
			Notify->NewCoverState = Case.NewState;
			Cover->PlaceInCover(Case.Current);
			Announced = 0;
			Driver.Fire(Notify);
			EXPECT_EQ(Cover->GetCoverState(), Case.Expected);
			EXPECT_EQ(Announced, Case.bAnnounced ? 1 : 0);
		}
		Listener->CoverAnnouncements = nullptr;
	}
}

TEST_F(CoverNotifies, FootNotifyPlacesItsLegOnTheLocomotion)
{
	ACoverNotifyTestCharacter* Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	World->Step();
	UALSComponent* Locomotion = Character->Locomotion;
	const float UnmeasuredStep = Locomotion->GetStepLength();
	UAnimSequence* Walk = NewObject<UAnimSequence>(Assets->Keeper.Get());
	FAnimNotifyDriver Driver(Character->GetMesh(), Walk);
	for (const EPlacedLegSide Side : {EPlacedLegSide::Right, EPlacedLegSide::Left, EPlacedLegSide::Right})
	{
		UFootPlacedAnimNotify* Notify = NewObject<UFootPlacedAnimNotify>(Walk);
		Notify->PlacedLegSide = Side;
		Driver.Fire(Notify);
		EXPECT_EQ(Locomotion->GetPlacedLeg(), Side);
	}
	// The step is measured between the feet of the mesh's pose.
	EXPECT_NE(UnmeasuredStep, 30.f);
	EXPECT_NEAR(Locomotion->GetStepLength(), 30.f, 1.e-3);
}

// The notify sits on a montage; the anim instance reaches it while the montage plays.
TEST_F(CoverNotifies, FootNotifyOnAPlayingMontageReachesTheLocomotion)
{
	ACoverNotifyTestCharacter* Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	World->Step();
	UAnimMontage* Step = Assets->MakeMontage(TEXT("AM_Step"), 0.5f);
	UFootPlacedAnimNotify* Notify = NewObject<UFootPlacedAnimNotify>(Step);
	Notify->PlacedLegSide = EPlacedLegSide::Right;
	FAnimNotifyEvent& Event = Step->Notifies.AddDefaulted_GetRef();
	Event.Notify = Notify;
	Event.TriggerTime = 0.25f;
	Step->SortNotifies();
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	ASSERT_EQ(Character->Locomotion->GetPlacedLeg(), EPlacedLegSide::Left);

	ASSERT_GT(AnimInstance->Montage_Play(Step), 0.f);
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Character->Locomotion->GetPlacedLeg(), EPlacedLegSide::Left) << "not yet at the notify";
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Character->Locomotion->GetPlacedLeg(), EPlacedLegSide::Right);
	EXPECT_NEAR(Character->Locomotion->GetStepLength(), 30.f, 1.e-3);
}

// The start notify plays the body and the camera montage together at the component's rate, turns
// the breaching controller's view to the breach position and starts the door's timers: without a
// breach animation of its own the hit comes 0.4 s later, the end 2 s later.
TEST_F(CoverNotifies, BreachStartPlaysBothMontagesTurnsTheViewAndStartsTheDoorsTimers)
{
	ACoverNotifyTestCharacter* Character = SpawnCharacter();
	ABreachTestDoor* Door = SpawnDoor();
	ASSERT_TRUE(Character && Door);
	APlayerController* Controller = World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	Controller->Possess(Character);
	Controller->SetControlRotation(FRotator(-20.0, 10.0, 0.0));
	Door->Breachable->bBreachedFrontside = true;

	UBreachingComponent* Breaching = Character->Breaching;
	Breaching->BodyBreachAnimation = Assets->MakeMontage(TEXT("AM_BreachBody"), 3.f);
	Breaching->CameraBreachAnimation = Assets->MakeMontage(TEXT("AM_BreachCamera"), 3.f, TEXT("CameraSlot"));
	Breaching->MontagesPlayrate = 1.5f;
	Breaching->BlendTargetRotation = FRotator(5.0, 80.0, 0.0);
	Breaching->BreachingController = Controller;
	Breaching->Breachable = Door->Breachable;

	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	FAnimNotifyDriver Driver(Character->GetMesh(), Breaching->BodyBreachAnimation);
	const double Start = Now();
	Driver.Fire(NewObject<UStartBreachAnimNotify>(Breaching->BodyBreachAnimation), 0.1f);

	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(5.0, 80.0, 0.0), 1.e-4)) << *Controller->GetControlRotation().ToString();
	for (const UAnimMontage* Montage : {Breaching->BodyBreachAnimation.Get(), Breaching->CameraBreachAnimation.Get()})
	{
		SCOPED_TRACE(*Montage->GetName());
		EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Montage));
		EXPECT_FLOAT_EQ(AnimInstance->Montage_GetPlayRate(Montage), 1.5f);
	}
	World->AdvanceSeconds(0.5);
	for (const UAnimMontage* Montage : {Breaching->BodyBreachAnimation.Get(), Breaching->CameraBreachAnimation.Get()})
	{
		SCOPED_TRACE(*Montage->GetName());
		EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Montage));
		EXPECT_NEAR(AnimInstance->Montage_GetPosition(Montage), 1.5 * (Now() - Start), 2.0 * World->GetFrameSeconds());
	}
	ASSERT_EQ(Listener->Hits.Num(), 1);
	EXPECT_TRUE(Listener->Hits[0].bFrontside);
	EXPECT_NEAR(Listener->Hits[0].Time - Start, 0.4, 1.5 * World->GetFrameSeconds());
	EXPECT_TRUE(Listener->Ends.IsEmpty());
	EXPECT_FALSE(Door->Breachable->bBreached);

	World->AdvanceSeconds(1.7);
	ASSERT_EQ(Listener->Ends.Num(), 1);
	EXPECT_NEAR(Listener->Ends[0].Time - Start, 2.0, 1.5 * World->GetFrameSeconds());
	EXPECT_TRUE(Door->Breachable->bBreached);
	EXPECT_EQ(Listener->Hits.Num(), 1);
}

// A door with a breach animation of its own takes its rate from the door, hears the hit from the
// animation's notify (no hit timer) and ends when the animation at that rate is over.
TEST_F(CoverNotifies, DoorWithItsOwnAnimationEndsWithItAndHearsTheHitFromItsNotify)
{
	ABreachTestDoor* Door = SpawnDoor();
	ASSERT_NE(Door, nullptr);
	UBreachableComponent* Breachable = Door->Breachable;
	UAnimSequence* DoorAnimation = NewObject<UAnimSequence>(Assets->Keeper.Get());
	DoorAnimation->SequenceLength = 1.2f;
	Breachable->ChosenBreachAnimation = DoorAnimation;
	Breachable->BreachAnimationPlayrate = 2.f;
	Door->Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	const double Start = Now();
	Breachable->StartBreachTimers();
	EXPECT_FLOAT_EQ(DoorAnimation->RateScale, 2.f);
	EXPECT_FALSE(World->GetWorld()->GetTimerManager().TimerExists(Breachable->GetOnBreachedTimer()));
	World->AdvanceSeconds(0.45);
	EXPECT_TRUE(Listener->Hits.IsEmpty());

	FAnimNotifyDriver Driver(Door->Mesh, DoorAnimation);
	Driver.Fire(NewObject<UBreachedAnimNotify>(DoorAnimation), 0.9f);
	ASSERT_EQ(Listener->Hits.Num(), 1);
	EXPECT_FALSE(Listener->Hits[0].bFrontside);
	World->AdvanceSeconds(0.3);
	ASSERT_EQ(Listener->Ends.Num(), 1);
	EXPECT_NEAR(Listener->Ends[0].Time - Start, 0.6, 1.5 * World->GetFrameSeconds());
	EXPECT_TRUE(Breachable->bBreached);
	// The breached door is solid again and animates only where it is seen.
	EXPECT_EQ(Door->Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Door->Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered);
}

// The hit notify gives the input back to the breaching controller and shows the put-away weapon,
// unless the weapon component was weaponless before the breach; either way the breach lets go.
TEST_F(CoverNotifies, BreachGivesBackInputAndTheWeaponThenLetsGo)
{
	UAnimMontage* Body = Assets->MakeMontage(TEXT("AM_BreachBody"), 2.f);
	for (const bool bNoWeaponModeWasOn : {false, true})
	{
		SCOPED_TRACE(bNoWeaponModeWasOn ? "weaponless before" : "weapon put away");
		ACoverNotifyTestCharacter* Character = SpawnCharacter();
		ABreachTestDoor* Door = SpawnDoor();
		AWeapon* Weapon = World->Spawn<AWeapon>();
		ASSERT_TRUE(Character && Door && Weapon);
		APlayerController* Controller = World->GetPlayerController();
		Controller->Possess(Character);
		Character->DisableInput(Controller);
		ASSERT_FALSE(Character->InputEnabled());
		Weapon->WeaponMesh->SetHiddenInGame(true);

		UBreachingComponent* Breaching = Character->Breaching;
		Breaching->BreachingController = Controller;
		Breaching->Breachable = Door->Breachable;
		Breaching->WeaponComponent = Character->Weapons;
		Breaching->EquippedWeapon = Weapon;
		Breaching->bNoWeaponModeWasOn = bNoWeaponModeWasOn;

		FAnimNotifyDriver Driver(Character->GetMesh(), Body);
		Driver.Fire(NewObject<UBreachAnimNotify>(Body), 1.2f);

		EXPECT_TRUE(Character->InputEnabled());
		EXPECT_EQ(bool(Weapon->WeaponMesh->bHiddenInGame), bNoWeaponModeWasOn);
		EXPECT_FALSE(Breaching->BreachingController.IsValid());
		EXPECT_FALSE(Breaching->Breachable.IsValid());
		EXPECT_FALSE(Breaching->WeaponComponent.IsValid());
		// The hit of the player's montage is not the door's hit.
		EXPECT_TRUE(Listener->Hits.IsEmpty());
		Controller->UnPossess();
	}
}

TEST_F(CoverNotifies, BreachedNotifyAnnouncesTheHitWithTheBreachedSide)
{
	ABreachTestDoor* Door = SpawnDoor();
	ASSERT_NE(Door, nullptr);
	UAnimSequence* DoorAnimation = NewObject<UAnimSequence>(Assets->Keeper.Get());
	FAnimNotifyDriver Driver(Door->Mesh, DoorAnimation);
	UBreachedAnimNotify* Notify = NewObject<UBreachedAnimNotify>(DoorAnimation);
	for (const bool bFrontside : {true, false})
	{
		Door->Breachable->bBreachedFrontside = bFrontside;
		Driver.Fire(Notify);
	}
	ASSERT_EQ(Listener->Hits.Num(), 2);
	EXPECT_TRUE(Listener->Hits[0].bFrontside);
	EXPECT_FALSE(Listener->Hits[1].bFrontside);
	// The hit alone does not end the breach.
	EXPECT_TRUE(Listener->Ends.IsEmpty());
	EXPECT_FALSE(Door->Breachable->bBreached);
}

// The same animation previewed in an editor world moves no cover and breaches nothing.
TEST_F(CoverNotifies, GameWorldNotifiesDoNothingInAPreviewWorld)
{
	UWorld* Editor = GetPreviewWorld();
	ASSERT_NE(Editor, nullptr);
	ACoverNotifyTestCharacter* Character = SpawnCharacter(Editor);
	ABreachTestDoor* Door = SpawnDoor(Editor);
	ASSERT_TRUE(Character && Door);
	UBreachingComponent* Breaching = Character->Breaching;
	Breaching->BodyBreachAnimation = Assets->MakeMontage(TEXT("AM_BreachBody"), 2.f);
	Breaching->CameraBreachAnimation = Assets->MakeMontage(TEXT("AM_BreachCamera"), 2.f, TEXT("CameraSlot"));
	Breaching->Breachable = Door->Breachable;
	Breaching->WeaponComponent = Character->Weapons;
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr) << "the preview mesh animates";

	UAnimSequence* Animation = NewObject<UAnimSequence>(Assets->Keeper.Get());
	FAnimNotifyDriver Driver(Character->GetMesh(), Animation);
	Driver.Fire(NewObject<UBlendToReferencePointAnimNotify>(Animation), 0.5f);
	Driver.Fire(NewObject<UStartBreachAnimNotify>(Animation));
	Driver.Fire(NewObject<UBreachAnimNotify>(Animation));
	FAnimNotifyDriver DoorDriver(Door->Mesh, Animation);
	DoorDriver.Fire(NewObject<UBreachedAnimNotify>(Animation));

	EXPECT_FALSE(Character->Cover->IsBlendToCoverRequested());
	EXPECT_FALSE(AnimInstance->IsAnyMontagePlaying());
	EXPECT_FALSE(Editor->GetTimerManager().TimerExists(Door->Breachable->GetPostAnimTimer()));
	EXPECT_TRUE(Breaching->Breachable.IsValid());
	EXPECT_TRUE(Breaching->WeaponComponent.IsValid());
	EXPECT_TRUE(Listener->Hits.IsEmpty());
}

// Without a mesh, with a mesh of no owner, or on an owner without the addressed component, every
// notify returns without touching anything (the sanitizers watch the dereferences).
TEST_F(CoverNotifies, NotifiesWithoutMeshOwnerOrComponentDoNothing)
{
	UAnimSequence* Animation = NewObject<UAnimSequence>(Assets->Keeper.Get());
	UCoverUpdateStateAnimNotify* Cover = NewObject<UCoverUpdateStateAnimNotify>(Animation);
	Cover->NewCoverState = ECoverActionState::IDLE;
	UAnimNotify* Notifies[] = {NewObject<UBlendToReferencePointAnimNotify>(Animation), NewObject<UStartBreachAnimNotify>(Animation),
		NewObject<UBreachAnimNotify>(Animation), NewObject<UBreachedAnimNotify>(Animation), Cover, NewObject<UFootPlacedAnimNotify>(Animation)};

	AActor* Bare = World->Spawn<AActor>();
	ASSERT_NE(Bare, nullptr);
	USkeletalMeshComponent* BareMesh = NewObject<USkeletalMeshComponent>(Bare, TEXT("BareMesh"));
	Bare->SetRootComponent(BareMesh);
	BareMesh->RegisterComponent();
	USkeletalMeshComponent* Ownerless = NewObject<USkeletalMeshComponent>(GetTransientPackage(), TEXT("OwnerlessMesh"));

	for (USkeletalMeshComponent* Mesh : {static_cast<USkeletalMeshComponent*>(nullptr), Ownerless, BareMesh})
	{
		FAnimNotifyDriver Driver(Mesh, Animation);
		for (UAnimNotify* Notify : Notifies)
		{
			SCOPED_TRACE(*Notify->GetClass()->GetName());
			Driver.Fire(Notify, 0.2f);
		}
	}
}
}
