// The weapon notifies on real montages and meshes: the shotgun's shell-by-shell reload looping on
// the body and on the shotgun until the last shell is in, then ending together and finishing the
// reload; the shoot-animation end reaching the player's weapon component; the weapon moved from
// hand to hand; and an animation making an AI pawn fire its named weapon components.

#include "AI/BaseAIController.h"
#include "AnimNotifies/AnimNotifyDriver.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/AnimNotifies/ForcedShootingAnimNotifyState.h"
#include "Characters/AnimNotifies/ShootAnimEndedNotify.h"
#include "Characters/AnimNotifies/ShotgunReloadDefaultSectionEned.h"
#include "Characters/AnimNotifies/ShotgunReloadEndSectionEnded.h"
#include "Characters/AnimNotifies/ShotgunReloadLoopSectionEnded.h"
#include "Characters/AnimNotifies/WeaponHandSwapNotify.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "WeaponNotifiesTestTypes.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace WeaponNotifiesTestsPrivate
{
// The montage builder and the checks share these names, because sections and sockets are matched
// by name alone.
const FName DefaultSection(TEXT("Default"));
const FName LoopSection(TEXT("Loop"));
const FName EndSection(TEXT("End"));
const FName RightHand(TEXT("hand_r"));
const FName LeftHand(TEXT("hand_l"));

// A reload of three half-second sections. "Default" leads nowhere (the montage would end after
// it) and "Loop" leads to itself: only the notifies move the play on. With bNotifies the three
// section-end notifies sit shortly before each section's end.
UAnimMontage* MakeReloadMontage(bool bNotifies)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = 1.5f;
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage());
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	// The single segment spans all 1.5 seconds, so all three sections have animation beneath them.
	Segment.AnimEndTime = 1.5f;
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = 1;
	// A montage starts to blend out before the end of a section that leads nowhere. With a blend
	// out longer than 0.05 seconds, "Default" would begin to fade before its notify at 0.45, so
	// both blends are zero.
	Montage->BlendIn.SetBlendTime(0.f);
	Montage->BlendOut.SetBlendTime(0.f);
	Montage->AddAnimCompositeSection(DefaultSection, 0.f);
	Montage->AddAnimCompositeSection(LoopSection, 0.5f);
	Montage->AddAnimCompositeSection(EndSection, 1.0f);
	// Linked to itself, the loop repeats from 1.0 back to 0.5 and never runs on into "End" by its
	// own doing.
	Montage->CompositeSections[Montage->GetSectionIndex(LoopSection)].NextSectionName = LoopSection;
	if (bNotifies)
	{
		// Each time lies 0.05 seconds inside its section: 0.45 of 0.5, 0.95 of 1.0 and 1.45 of
		// 1.5. On the boundary itself the play could already have ended or wrapped round before
		// the notify had its say.
		const struct
		{
			UClass* Class;
			float Time;
		} Placed[] = {{UShotgunReloadDefaultSectionEned::StaticClass(), 0.45f}, {UShotgunReloadLoopSectionEnded::StaticClass(), 0.95f},
			{UShotgunReloadEndSectionEnded::StaticClass(), 1.45f}};
		for (const auto& Each : Placed)
		{
			// The reference holds only until the array grows again, so each event is filled
			// completely before the next one is added.
			FAnimNotifyEvent& Event = Montage->Notifies.AddDefaulted_GetRef();
			// With the montage as outer and the event pointing to it, the notify lives as long as
			// the montage does.
			Event.Notify = NewObject<UAnimNotify>(Montage, Each.Class);
			Event.NotifyName = Each.Class->GetFName();
			Event.TriggerTime = Each.Time;
		}
	}
	Montage->PostLoadSetup();
	return Montage;
}

// Gives each test a fresh world without a player, plus meshes and montages built in memory. The
// helpers put a holder and a weapon into that world and link them directly, without going through
// the game's own equipping.
class FWeaponNotifiesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A fatal failure here makes the framework skip the test body, so the tests themselves
		// need not check the world again.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
		// One root bone is enough: the sockets only need a bone to hang on, and the montages only
		// need a skeleton.
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		BodyAsset.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
		BodyAsset->SetSkeleton(Skeleton.Get());
		// The two sockets differ in both place and rotation, so a weapon attached to the wrong
		// hand fails the location check as well as the rotation check.
		BodyAsset->AddSocket(RightHand, TEXT("root"), FTransform(FRotator(0.0, 90.0, 0.0), FVector(30.0, 20.0, 50.0)));
		BodyAsset->AddSocket(LeftHand, TEXT("root"), FTransform(FRotator(20.0, -45.0, 0.0), FVector(30.0, -20.0, 40.0)));
		WeaponAsset.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
		WeaponAsset->SetSkeleton(Skeleton.Get());
		// Only the body's montage carries notifies. The shotgun's montage can therefore change
		// section only when a notify fired on the body moves it along.
		BodyReload.Reset(MakeReloadMontage(true));
		ShotgunReload.Reset(MakeReloadMontage(false));
	}

	// The world goes first, while the strong pointers of the fixture still hold the assets its
	// actors use.
	void TearDown() override { World.Reset(); }

	UWorld* GetWorld() const { return World->GetWorld(); }

	// The anim instance class is what gives the mesh an anim instance; the tests fetch that
	// instance afterwards to play montages.
	void GiveAnimatedMesh(USkeletalMeshComponent* Mesh, USkeletalMesh* Asset) const
	{
		Mesh->SetSkeletalMeshAsset(Asset);
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	}

	// Returns null when the spawn fails, so callers assert on the result before they use it.
	AFPPCharacter* SpawnPlayer()
	{
		AFPPCharacter* Player = World->Spawn<AFPPCharacter>(AFPPCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
		if (Player)
		{
			GiveAnimatedMesh(Player->GetMesh(), BodyAsset.Get());
		}
		return Player;
	}

	// Links both directions: the weapon learns its holder, and the component gets the weapon as
	// its current one. On a failed spawn it returns null and leaves the component as it was.
	template<class T>
	T* SpawnWeapon(APawn* Holder, UWeaponComponent* WeaponComponent)
	{
		T* Weapon = World->Spawn<T>(T::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
		if (Weapon)
		{
			GiveAnimatedMesh(Weapon->WeaponMesh, WeaponAsset.Get());
			// Its mesh animates as it does once equipped.
			Weapon->WeaponMesh->SetComponentTickEnabled(true);
			Weapon->SetOwnerCharacter(Holder);
			WeaponComponent->CurrentWeapon = Weapon;
		}
		return Weapon;
	}

	// A pawn whose root is a mesh with both hand sockets, carrying a weapon component of the class.
	static AActor* SpawnHolder(UWorld* InWorld, USkeletalMesh* Asset, UClass* WeaponComponentClass, USkeletalMeshComponent*& OutMesh)
	{
		AActor* Holder = InWorld->SpawnActor<APawn>();
		// The holder is the outer, which makes the mesh one of its components; OutMesh hands it
		// back so that a test can fire notifies on it.
		OutMesh = NewObject<USkeletalMeshComponent>(Holder, TEXT("Mesh"));
		Holder->SetRootComponent(OutMesh);
		OutMesh->RegisterComponent();
		OutMesh->SetSkeletalMeshAsset(Asset);
		// The class argument decides which kind of weapon component is made, so one helper serves
		// both the player's kind and the enemy's. FindComponentByClass finds it on the holder
		// later.
		NewObject<UWeaponComponent>(Holder, WeaponComponentClass, TEXT("WeaponComponent"))->RegisterComponent();
		return Holder;
	}

	TUniquePtr<FTestWorld> World;
	// These objects are made in the transient package and nothing else is sure to refer to them
	// between uses, so strong pointers keep them from garbage collection.
	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<USkeletalMesh> BodyAsset;
	TStrongObjectPtr<USkeletalMesh> WeaponAsset;
	TStrongObjectPtr<UAnimMontage> BodyReload;
	TStrongObjectPtr<UAnimMontage> ShotgunReload;
};

// Follows one whole reload by advancing the world's clock, with the shotgun's flag standing for
// the shells still to come. The body's notifies have to keep two montages in step, although only
// one of them carries notifies.
TEST_F(FWeaponNotifiesTest, ShotgunReloadLoopsOnBothMeshesUntilTheLastShellThenEndsAndFinishes)
{
	AFPPCharacter* Player = SpawnPlayer();
	ASSERT_NE(Player, nullptr);
	AReloadKeepingShotgun* Shotgun = SpawnWeapon<AReloadKeepingShotgun>(Player, Player->WeaponComponent);
	ASSERT_NE(Shotgun, nullptr);
	UAnimInstance* Body = Player->GetMesh()->GetAnimInstance();
	UAnimInstance* Gun = Shotgun->WeaponMesh->GetAnimInstance();
	ASSERT_TRUE(Body && Gun);

	Shotgun->bShellReloadInProgress = true;
	// Montage_Play returns the length it will play, or zero when it could not start, so the
	// assertion stops a test that would otherwise check idle meshes.
	ASSERT_GT(Body->Montage_Play(BodyReload.Get()), 0.f);
	ASSERT_GT(Gun->Montage_Play(ShotgunReload.Get()), 0.f);
	const auto ExpectBoth = [&](FName Section, const TCHAR* When)
	{
		EXPECT_EQ(Body->Montage_GetCurrentSection(BodyReload.Get()), Section) << When;
		EXPECT_EQ(Gun->Montage_GetCurrentSection(ShotgunReload.Get()), Section) << When << " (the shotgun's own montage follows the body's)";
	};

	// At 0.6 seconds the first section, 0.5 long, is over. Had its notify done nothing, the
	// montage would have stopped there instead of being in "Loop".
	World->AdvanceSeconds(0.6);
	ExpectBoth(LoopSection, TEXT("after the first section"));
	// Shells still go in: three more rounds of the loop, nothing ends.
	World->AdvanceSeconds(1.5);
	ExpectBoth(LoopSection, TEXT("while shells go in"));
	EXPECT_TRUE(Shotgun->ReloadEnds.IsEmpty());

	// The last shell is in; the next end of the loop sends both into "End".
	Shotgun->bShellReloadInProgress = false;
	// A round of the loop lasts at most 0.5 seconds, so 0.55 is sure to pass the notify at 0.95
	// once with the flag down, wherever in the loop the play stood.
	World->AdvanceSeconds(0.55);
	ExpectBoth(EndSection, TEXT("once the last shell is in"));
	EXPECT_TRUE(Shotgun->ReloadEnds.IsEmpty()) << "the reload ends with the last section, not before";

	// From the start of "End" at 1.0 to its notify at 1.45 is 0.45 seconds, so another 0.5 always
	// reaches it.
	World->AdvanceSeconds(0.5);
	// Exactly one end: two would mean that the reload was finished twice, for instance by the
	// notify and again by the montage running out.
	ASSERT_EQ(Shotgun->ReloadEnds.Num(), 1);
	EXPECT_EQ(Shotgun->ReloadEnds[0].Montage, BodyReload.Get());
	EXPECT_FALSE(Shotgun->ReloadEnds[0].bInterrupted);
	EXPECT_FALSE(Body->Montage_IsActive(BodyReload.Get()));
	EXPECT_FALSE(Gun->Montage_IsActive(ShotgunReload.Get()));
}

// Runs the same notify-bearing montage on holders that are not a player with a shotgun. The
// montage must then behave as if it had no notifies, which shows as a stop after "Default".
TEST_F(FWeaponNotifiesTest, ShotgunNotifiesLeaveOtherHoldersAndWeaponsAlone)
{
	enum class EHolder { Enemy, PlayerWithRifle, PlayerWithoutWeapon };
	const struct
	{
		const TCHAR* Name;
		EHolder Holder;
	} Cases[] = {
		{TEXT("an enemy holding a shotgun"), EHolder::Enemy},
		{TEXT("the player holding a rifle"), EHolder::PlayerWithRifle},
		{TEXT("the player without a weapon"), EHolder::PlayerWithoutWeapon},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACharacter* Holder = nullptr;
		// Stays null in both player cases, and the shotgun checks further down are skipped for
		// them.
		AReloadKeepingShotgun* Shotgun = nullptr;
		if (Case.Holder == EHolder::Enemy)
		{
			ABaseCharacter* Enemy = World->Spawn<ABaseCharacter>(ABaseCharacter::StaticClass(), FTransform(FVector(300.0, 0.0, 100.0)));
			ASSERT_NE(Enemy, nullptr);
			// The enemy's holder is the general weapon component, not the player's kind, and it
			// does hold a shotgun. What this case varies is therefore the holder and not the
			// weapon.
			UWeaponComponent* WeaponComponent = NewObject<UWeaponComponent>(Enemy, TEXT("WeaponComponent"));
			WeaponComponent->RegisterComponent();
			GiveAnimatedMesh(Enemy->GetMesh(), BodyAsset.Get());
			Shotgun = SpawnWeapon<AReloadKeepingShotgun>(Enemy, WeaponComponent);
			Holder = Enemy;
		}
		else
		{
			AFPPCharacter* Player = SpawnPlayer();
			ASSERT_NE(Player, nullptr);
			if (Case.Holder == EHolder::PlayerWithRifle)
			{
				SpawnWeapon<AFPPRifle>(Player, Player->WeaponComponent);
			}
			Holder = Player;
		}
		UAnimInstance* Body = Holder->GetMesh()->GetAnimInstance();
		ASSERT_NE(Body, nullptr);
		ASSERT_GT(Body->Montage_Play(BodyReload.Get()), 0.f);
		if (Shotgun)
		{
			Shotgun->bShellReloadInProgress = false;
			// Played without notifies, this montage also stops at 0.5 seconds unless something on
			// the body's side moves it on.
			Shotgun->WeaponMesh->GetAnimInstance()->Montage_Play(ShotgunReload.Get());
		}
		// Without the jump into the loop the reload is over after its first section.
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(Body->Montage_IsActive(BodyReload.Get()));
		if (Shotgun)
		{
			EXPECT_FALSE(Shotgun->WeaponMesh->GetAnimInstance()->Montage_IsActive(ShotgunReload.Get()));
			// The end notify finishes nothing for this holder either.
			FAnimNotifyDriver Driver(Holder->GetMesh(), BodyReload.Get());
			// Fired by hand, because the montage has stopped after its first section and will not
			// reach 1.45 by itself.
			Driver.Fire(NewObject<UShotgunReloadEndSectionEnded>(GetTransientPackage()), 1.45f);
			EXPECT_TRUE(Shotgun->ReloadEnds.IsEmpty());
			Shotgun->Destroy();
		}
		// Removed before the next case, so that each case meets only its own holder and weapon.
		Holder->Destroy();
	}
}

// The reload notifies are not limited to game worlds: an editor previewing the reload finishes it too.
TEST_F(FWeaponNotifiesTest, ReloadEndFinishesOnlyFromAMontageInAnyWorld)
{
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("WeaponNotifiesReloadPreview")));
	ASSERT_NE(Preview, nullptr);
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	// As long as the montage, so 1.45 is a valid time in both and the kind of animation is the
	// only difference between the two firings.
	Sequence->SequenceLength = 1.5f;
	UShotgunReloadEndSectionEnded* EndNotify = NewObject<UShotgunReloadEndSectionEnded>(GetTransientPackage());
	for (UWorld* InWorld : {GetWorld(), Preview})
	{
		SCOPED_TRACE(InWorld == Preview ? "editor preview" : "game world");
		// Spawned through the world at hand, because the fixture's helpers spawn into the test's
		// own world and could not fill the preview.
		AFPPCharacter* Player = InWorld->SpawnActor<AFPPCharacter>(FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
		ASSERT_NE(Player, nullptr);
		AReloadKeepingShotgun* Shotgun = InWorld->SpawnActor<AReloadKeepingShotgun>(FVector(0.0, 0.0, 500.0), FRotator::ZeroRotator);
		ASSERT_NE(Shotgun, nullptr);
		// Setting the current weapon is all the end notify needs here: the shotgun has no owner
		// character, and neither mesh was given an asset.
		Player->WeaponComponent->CurrentWeapon = Shotgun;

		FAnimNotifyDriver Driver(Player->GetMesh(), Sequence);
		Driver.Fire(EndNotify, 1.45f);
		EXPECT_TRUE(Shotgun->ReloadEnds.IsEmpty()) << "a plain sequence is no reload montage";

		Driver.SetAnimation(BodyReload.Get());
		Driver.Fire(EndNotify, 1.45f);
		// The list was empty after the plain sequence, so this one entry can only come from the
		// montage.
		ASSERT_EQ(Shotgun->ReloadEnds.Num(), 1);
		EXPECT_EQ(Shotgun->ReloadEnds[0].Montage, BodyReload.Get());
		EXPECT_FALSE(Shotgun->ReloadEnds[0].bInterrupted);
		Shotgun->Destroy();
		Player->Destroy();
	}
	// The world was created without informing the engine, so it is destroyed with the same false.
	Preview->DestroyWorld(false);
}

TEST_F(FWeaponNotifiesTest, EditorTextsDescribeTheReloadAndShootNotifies)
{
	const struct
	{
		UClass* Class;
		const TCHAR* Text;
	} Cases[] = {
		{UShootAnimEndedNotify::StaticClass(), TEXT("Called when first shoot in the animation is finished")},
		{UShotgunReloadDefaultSectionEned::StaticClass(), TEXT("Notify the end of Default Section")},
		{UShotgunReloadLoopSectionEnded::StaticClass(), TEXT("Notify the end of the Loop Section")},
		{UShotgunReloadEndSectionEnded::StaticClass(), TEXT("Notify the end of End Section of Montage")},
	};
	for (const auto& Case : Cases)
	{
		// Reads the text from the class default object, so no notify has to be created or placed
		// in an animation.
		EXPECT_EQ(Case.Class->GetDefaultObject<UAnimNotify>()->GetEditorComment(), FString(Case.Text)) << *Case.Class->GetName();
	}
}

// Counts broadcasts on a fresh holder for each case while reusing one notify, so anything the
// notify kept from an earlier holder would show up as a wrong count.
TEST_F(FWeaponNotifiesTest, ShootAnimationEndReachesThePlayersWeaponComponentInGameWorldsOnly)
{
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("WeaponNotifiesShootPreview")));
	ASSERT_NE(Preview, nullptr);
	const struct
	{
		const TCHAR* Name;
		UWorld* InWorld;
		UClass* WeaponComponentClass;
		int32 Broadcasts;
	} Cases[] = {
		{TEXT("player's weapon component in the game"), GetWorld(), UFPPWeaponComponent::StaticClass(), 1},
		{TEXT("player's weapon component in an editor preview"), Preview, UFPPWeaponComponent::StaticClass(), 0},
		{TEXT("an enemy's weapon component"), GetWorld(), UWeaponComponent::StaticClass(), 0},
	};
	UShootAnimEndedNotify* Notify = NewObject<UShootAnimEndedNotify>(GetTransientPackage());
	for (const auto& Case : Cases)
	{
		USkeletalMeshComponent* Mesh = nullptr;
		AActor* Holder = SpawnHolder(Case.InWorld, BodyAsset.Get(), Case.WeaponComponentClass, Mesh);
		int32 Broadcasts = 0;
		// An enemy's component is not of the player's class, so nothing is bound in that case and
		// the count stays zero; the case then shows that the notify copes with such a holder.
		if (UFPPWeaponComponent* WeaponComponent = Holder->FindComponentByClass<UFPPWeaponComponent>())
		{
			// The lambda keeps a reference to this pass's counter, and the holder is destroyed
			// before the counter goes out of scope.
			WeaponComponent->OnShootAnimEnded.AddLambda([&Broadcasts] { ++Broadcasts; });
		}
		FAnimNotifyDriver Driver(Mesh, BodyReload.Get());
		Driver.Fire(Notify, 0.3f);
		EXPECT_EQ(Broadcasts, Case.Broadcasts) << Case.Name;
		Holder->Destroy();
	}
	Preview->DestroyWorld(false);
}

// Drives one begin and one end in each kind of world and compares the weapon's mesh with the
// socket it should hang on. The same swap object serves both worlds, so it must carry nothing over
// from the first to the second.
TEST_F(FWeaponNotifiesTest, HandSwapMovesTheWeaponBetweenSocketsInGameWorldsOnly)
{
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("WeaponNotifiesSwapPreview")));
	ASSERT_NE(Preview, nullptr);
	UWeaponHandSwapNotify* Swap = NewObject<UWeaponHandSwapNotify>(GetTransientPackage());
	Swap->SocketToAttachAtNotifyBegin = RightHand;
	Swap->SocketToAttachAtNotifyEnd = LeftHand;
	for (UWorld* InWorld : {GetWorld(), Preview})
	{
		const bool bGame = InWorld == GetWorld();
		SCOPED_TRACE(bGame ? "game world" : "editor preview");
		USkeletalMeshComponent* Hands = nullptr;
		AActor* Holder = SpawnHolder(InWorld, BodyAsset.Get(), UWeaponComponent::StaticClass(), Hands);
		Holder->SetActorLocation(FVector(100.0, 50.0, 0.0));
		// Small hands: a weapon that took their scale would shrink.
		Hands->SetWorldScale3D(FVector(0.5));
		AWeapon* Weapon = InWorld->SpawnActor<AWeapon>(FVector(0.0, 0.0, 500.0), FRotator::ZeroRotator);
		ASSERT_NE(Weapon, nullptr);
		Weapon->WeaponMesh->SetSkeletalMeshAsset(WeaponAsset.Get());
		Holder->FindComponentByClass<UWeaponComponent>()->CurrentWeapon = Weapon;
		USkeletalMeshComponent* WeaponMesh = Weapon->WeaponMesh;

		const auto ExpectAt = [&](FName Socket, const TCHAR* When)
		{
			EXPECT_EQ(WeaponMesh->GetAttachParent(), Hands) << When;
			EXPECT_EQ(WeaponMesh->GetAttachSocketName(), Socket) << When;
			// Read from the mesh at the moment of the check, so the expected place already
			// includes the holder's location and the small scale.
			const FTransform SocketTransform = Hands->GetSocketTransform(Socket);
			EXPECT_TRUE(WeaponMesh->GetComponentLocation().Equals(SocketTransform.GetLocation(), 1e-3)) << When;
			EXPECT_TRUE(WeaponMesh->GetComponentQuat().Equals(SocketTransform.GetRotation(), 1e-4)) << When;
			// Location and rotation follow the socket but scale must not: a weapon that took it
			// over would measure 0.5 here instead of 1.
			EXPECT_TRUE(WeaponMesh->GetComponentScale().Equals(FVector::OneVector, 1e-4)) << When << ": the weapon keeps its own size";
		};
		FAnimNotifyDriver Driver(Hands, BodyReload.Get());
		Driver.Begin(Swap, 0.2f, 0.6f);
		if (bGame)
		{
			ExpectAt(RightHand, TEXT("at the begin"));
		}
		Driver.End(Swap);
		if (bGame)
		{
			ExpectAt(LeftHand, TEXT("at the end"));
			// The end forgot the weapon: a stray end puts back nothing that was taken away.
			WeaponMesh->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			Driver.End(Swap);
		}
		// Only a game world moved it off its own weapon.
		EXPECT_EQ(WeaponMesh->GetAttachParent(), bGame ? nullptr : Weapon->CollisionComp.Get());
		if (!bGame)
		{
			EXPECT_TRUE(WeaponMesh->GetComponentLocation().Equals(FVector(0.0, 0.0, 500.0), 1e-3)) << "a preview moves no weapon";
		}
		Weapon->Destroy();
		Holder->Destroy();
	}
	Preview->DestroyWorld(false);
}

// Opens two windows without ending the first, to show what the controller's record keeps and what
// it replaces when requests overlap.
TEST_F(FWeaponNotifiesTest, ForcedShootingHandsEachNamedWeaponComponentToTheAIForTheWindow)
{
	ATwoGunEnemy* Enemy = World->Spawn<ATwoGunEnemy>(ATwoGunEnemy::StaticClass(), FTransform(FVector(300.0, 0.0, 100.0)));
	ASSERT_NE(Enemy, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Enemy->GetController());
	// The cast also gives null for a pawn that got no controller, so this one check covers both a
	// missing controller and one of another class.
	ASSERT_NE(Controller, nullptr);
	GiveAnimatedMesh(Enemy->GetMesh(), BodyAsset.Get());

	UForcedShootingAnimNotifyState* Forced = NewObject<UForcedShootingAnimNotifyState>(GetTransientPackage());
	// These match the subobject names given in the enemy's constructor; renaming a component there
	// means changing the names here too.
	Forced->WeaponComponentNames = {TEXT("RightGun"), TEXT("LeftGun")};
	FAnimNotifyDriver Driver(Enemy->GetMesh(), BodyReload.Get());
	Driver.Begin(Forced, 0.2f, 2.5f);

	// Held by reference, so the checks after the second window read the updated record without
	// fetching it again.
	const FIdleLookAtData& Record = Controller->GetIdleLookAtData();
	EXPECT_TRUE(Record.bGunOffsetMode);
	EXPECT_TRUE(Record.GunOffset.Equals(FRotator::ZeroRotator));
	EXPECT_FLOAT_EQ(Record.TimeLeft, 2.5f) << "as long as the window";
	EXPECT_FALSE(Record.bWaitForLookAt);
	ASSERT_EQ(Record.SavedWeaponSettings.Num(), 2);
	for (UWeaponComponent* Gun : {Enemy->RightGun.Get(), Enemy->LeftGun.Get()})
	{
		// The gun is already under the scripts while its saved entry still says Manual, so the
		// save must have been taken before the switch.
		EXPECT_EQ(Gun->WeaponControlScheme, EGameplaySystemControlScheme::Scripts) << "the scripts hold " << *Gun->GetName();
		const FFakeShootSavedWeaponSettings* Saved = Record.SavedWeaponSettings.Find(Gun);
		// Stops here when a gun has no entry, before the pointer is followed.
		ASSERT_NE(Saved, nullptr);
		EXPECT_EQ(Saved->WeaponControlScheme, EGameplaySystemControlScheme::Manual) << "what it had before";
	}

	// A second window for one gun renews the request with its own length.
	Forced->WeaponComponentNames = {TEXT("LeftGun")};
	Forced->ShootingType = EShootingType::VE_BurstTime;
	Driver.Begin(Forced, 0.f, 0.75f);
	// The new length replaces the old: 0.75, neither the 2.5 of the first window nor the sum 3.25.
	EXPECT_FLOAT_EQ(Record.TimeLeft, 0.75f);
	// Still two entries: the left gun's is overwritten rather than added again, and the right
	// gun's stays although this window does not name it.
	EXPECT_EQ(Record.SavedWeaponSettings.Num(), 2);
	// A later save for the same gun replaces the earlier one: it holds the scripts' scheme now.
	EXPECT_EQ(Record.SavedWeaponSettings.FindChecked(Enemy->LeftGun.Get()).WeaponControlScheme, EGameplaySystemControlScheme::Scripts);
	// The second window did not touch the right gun, so its entry keeps the scheme it had before
	// the first.
	EXPECT_EQ(Record.SavedWeaponSettings.FindChecked(Enemy->RightGun.Get()).WeaponControlScheme, EGameplaySystemControlScheme::Manual);
}
}
