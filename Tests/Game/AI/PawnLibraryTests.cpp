// The pawn library: eyes and looking rotation, target points with and without a requester, cone
// tests at their tolerance, the main mesh, montages played and stopped (also by slot group), trees
// of attached actors hidden and destroyed, navigation queries on the game's mesh, the AI side's
// helpers, and every getter neutral in a world of other classes or without its argument.

#include "AIPawnFixture.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGrenadesManager.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/TargetPointComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/Skeleton.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Enemies/AICrowdManager.h"
#include "GameFramework/Character.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"
#include "Player/FPPCharacter.h"
#include "TestAnimationAssets.h"
#include "UObject/StrongObjectPtr.h"

namespace
{
using L = UPawnFunctionLibrary;

// A skeletal mesh added to an actor while it plays, with the test body and an anim instance.
USkeletalMeshComponent* AddMesh(AActor* Actor, const TCHAR* Name)
{
	// Name becomes the component's object name, by which the library's mesh lookups and montage
	// calls find it. The anim instance class is set after the mesh, as an instance needs a
	// skeletal mesh to run on.
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, Name);
	Mesh->SetupAttachment(Actor->GetRootComponent());
	Mesh->RegisterComponent();
	Mesh->SetSkeletalMesh(AIPawnTestBody::Mesh());
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	return Mesh;
}

// Montages of the program, by name: two in the upper-body group, one in the default group.
UAnimMontage* GroupMontage(const TCHAR* Name, FName Slot)
{
	// The map outlives a single test. Name alone is the key: a second call with a known name
	// returns the first montage and ignores Slot.
	static TMap<FString, UAnimMontage*> Made;
	static USkeleton* Skeleton = nullptr;
	if (!Skeleton)
	{
		// Slot groups belong to a skeleton, so the montages must share this one for a group stop
		// to find them. The static pointer is unknown to the garbage collector; AddToRoot keeps
		// the object alive.
		Skeleton = NewObject<USkeleton>(GetTransientPackage(), TEXT("SKEL_PawnLibraryGroups"));
		FAnimSlotGroup& Upper = Skeleton->SlotGroups.AddDefaulted_GetRef();
		Upper.GroupName = TEXT("UpperBody");
		// Only Arms is listed in UpperBody. A slot that no group lists, such as Legs, falls into
		// the default group.
		Upper.SlotNames = {TEXT("Arms")};
		Skeleton->AddToRoot();
	}
	if (UAnimMontage** Found = Made.Find(Name))
	{
		return *Found;
	}
	UAnimMontage* Montage = MakeTestMontage(2.f, 0.25f, FName(Name), Slot);
	Montage->SetSkeleton(Skeleton);
	Montage->AddAnimCompositeSection(TEXT("Second"), 1.f);
	Made.Add(Name, Montage);
	return Montage;
}
}

// ---- Eyes, aim and cones ----

TEST_F(FAIPawnTest, EyesAndLookingRotationOfEveryKindOfPawn)
{
	AAIPawnTestCharacter* Watcher = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ACharacter* Bare = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FRotator(0.0, 30.0, 0.0), FVector(0.0, 800.0, 100.0)));
	AAIPawnTestTeamPawn* Rootless = World->Spawn<AAIPawnTestTeamPawn>();
	AFPPCharacter* Player = Cast<AFPPCharacter>(GetPlayer());
	ASSERT_TRUE(Watcher && Bare && Rootless && Player && Player->Camera);
	World->Step();

	// The look-at's eyes (never the eye height); the player's camera; the actor raised by its eye height.
	EXPECT_TRUE(L::GetEyePoint(Watcher).Equals(Watcher->GetMesh()->GetSocketLocation(TEXT("head")), 1e-3));
	// The head socket and the eye height must lie more than 1 apart, or the check above could pass
	// for the wrong source.
	EXPECT_FALSE(L::GetEyePoint(Watcher).Equals(Watcher->GetActorLocation() + FVector(0.0, 0.0, Watcher->BaseEyeHeight), 1.0));
	EXPECT_TRUE(L::GetEyePoint(Player).Equals(Player->Camera->GetComponentLocation(), 1e-3));
	EXPECT_TRUE(L::GetEyePoint(Bare).Equals(Bare->GetActorLocation() + FVector(0.0, 0.0, Bare->BaseEyeHeight), 1e-3));
	// Without a root component an actor's location is the origin, so only the eye height remains.
	EXPECT_TRUE(L::GetEyePoint(Rootless).Equals(FVector(0.0, 0.0, Rootless->BaseEyeHeight), 1e-3));
	EXPECT_TRUE(L::GetEyePoint(nullptr).IsZero());

	// The mark stands 500 along Y from the eyes and at their height, so looking at it means a yaw
	// of 90.
	AAIPawnTestBlock* Mark = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(L::GetEyePoint(Watcher) + FVector(0.0, 500.0, 0.0)));
	Watcher->LookAt->LookAt(Mark);
	EXPECT_NEAR(L::GetLookingRotation(Watcher).Yaw, 90.0, 1e-3);
	EXPECT_TRUE(L::GetLookingRotation(Player).Equals(Player->Camera->GetComponentRotation(), 1e-3));
	EXPECT_TRUE(L::GetLookingRotation(Bare).Equals(FRotator(0.0, 30.0, 0.0), 1e-3));
	// Bare itself faces 30; the look-at passed in takes precedence over the pawn's own view and
	// brings the watcher's 90.
	EXPECT_NEAR(L::GetLookingRotation(Bare, Watcher->LookAt).Yaw, 90.0, 1e-3) << "a look-at given is asked";
	EXPECT_TRUE(L::GetLookingRotation(Rootless).IsZero());
	EXPECT_TRUE(L::GetLookingRotation(nullptr).IsZero());
}

TEST_F(FAIPawnTest, TargetPointsAreSharedOutByKindOfAttacker)
{
	AAIPawnTestTargetCharacter* Target = SpawnAI<AAIPawnTestTargetCharacter>(EAITeamIdByType::FRIENDLY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestCharacter* Humanoid = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, 0.0, 100.0));
	AAIPawnTestCharacter* Sniper = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, 400.0, 100.0));
	AAIPawnTestCharacter* Plain = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, -400.0, 100.0));
	ASSERT_TRUE(Target && Humanoid && Sniper && Plain);
	// The kind picks the entry of the target's list: Humanoid has its own with the head and chest,
	// Sniper falls to the Default entry with the hand. Plain keeps the kind it was spawned with
	// and ends at Default too.
	Humanoid->AIComponent->AIParams.AIType = EAIType::Humanoid;
	Sniper->AIComponent->AIParams.AIType = EAIType::Sniper;
	World->Step();
	const USkeletalMeshComponent* Body = Target->GetMesh();
	const FVector Head = Body->GetSocketLocation(TEXT("head"));
	const FVector Chest = Body->GetSocketLocation(TEXT("chest"));
	const FVector Hand = Body->GetSocketLocation(TEXT("hand_r"));

	// Off the game thread: the first point of the entry, nothing remembered.
	EXPECT_TRUE(L::GetTargetPoint(Target, Humanoid, false).Equals(Head, 1e-3));
	// On it: one of the entry's points, kept by the attacker from then on.
	FMath::RandInit(11);
	const FVector Given = L::GetTargetPoint(Target, Humanoid, true);
	EXPECT_TRUE(Given.Equals(Head, 1e-3) || Given.Equals(Chest, 1e-3)) << *Given.ToString();
	// If each call drew anew with even odds, four repeats would match the first with a chance of 1
	// in 16.
	for (int32 Repeat = 0; Repeat < 4; ++Repeat)
	{
		EXPECT_TRUE(L::GetTargetPoint(Target, Humanoid, true).Equals(Given, 1e-3));
		EXPECT_TRUE(L::GetTargetPoint(Target, Humanoid, false).Equals(Given, 1e-3)) << "the read-only query sees what was given";
	}
	// Another kind: the Default entry.
	EXPECT_TRUE(L::GetTargetPoint(Target, Sniper, true).Equals(Hand, 1e-3));
	EXPECT_TRUE(L::GetTargetPoint(Target, nullptr, false).Equals(Target->GetTargetLocation(nullptr), 1e-3)) << "nobody to give a point to";
	EXPECT_TRUE(L::GetTargetPoint(Target, Plain, false).Equals(Hand, 1e-3));

	// Without the Default fall-back: the AI's controller aims where the target says (its chest).
	Target->TargetPoints->bProvideDefaultIfNotFound = false;
	Target->TargetPoints->TargetPointsList.RemoveAt(1);
	EXPECT_TRUE(L::GetTargetPoint(Target, Plain, false).Equals(Chest, 1e-3));
	// An empty list is no target point: the target's own location for a requester that is no AI.
	Target->TargetPoints->TargetPointsList.Reset();
	EXPECT_TRUE(L::GetTargetPoint(Target, GetPlayer(), true).Equals(Target->GetTargetLocation(GetPlayer()), 1e-3));
	EXPECT_TRUE(L::GetTargetPoint(nullptr, Humanoid, true).IsZero());
}

TEST_F(FAIPawnTest, AnAttackerKeepsItsTargetPointUntilItDies)
{
	AAIPawnTestTargetCharacter* Target = SpawnAI<AAIPawnTestTargetCharacter>(EAITeamIdByType::FRIENDLY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestCharacter* Attacker = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, 0.0, 100.0));
	ASSERT_TRUE(Target && Attacker);
	World->Step();
	UTargetPointComponent* Points = Target->TargetPoints;
	const USkeletalMeshComponent* Body = Target->GetMesh();
	const FVector Head = Body->GetSocketLocation(TEXT("head"));
	const FVector Chest = Body->GetSocketLocation(TEXT("chest"));

	// Whichever socket is drawn first is kept, whatever later draws would pick.
	FVector Location;
	Points->TargetPointsList[0].TargetPointSocketNames = {TEXT("chest"), TEXT("head")};
	FMath::RandInit(3);
	ASSERT_TRUE(Points->GetTargetPointForActor(Attacker, EAIType::Humanoid, Location));
	const FVector Kept = Location;
	// Each pass sets another seed, so a fresh draw would be likely to give the other socket at
	// least once; equal answers show that the first one was stored.
	for (int32 Seed = 0; Seed < 6; ++Seed)
	{
		FMath::RandInit(Seed);
		ASSERT_TRUE(Points->GetTargetPointForActor(Attacker, EAIType::Humanoid, Location));
		EXPECT_TRUE(Location.Equals(Kept, 1e-3)) << Seed;
	}
	// Peeking without random gives the first socket to an attacker that holds none.
	AAIPawnTestCharacter* Other = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(800.0, 300.0, 100.0));
	ASSERT_TRUE(Points->PeekTargetPointForActor(Other, EAIType::Humanoid, false, Location));
	EXPECT_TRUE(Location.Equals(Chest, 1e-3));

	// Its death forgets the socket: the next ask draws again, here the first of a plain list.
	Points->TargetPointsList[0].bRandomPriority = false;
	// With one socket and no random order the new draw has a single possible result, whatever the
	// seed.
	Points->TargetPointsList[0].TargetPointSocketNames = {TEXT("head")};
	Attacker->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_TRUE(Points->GetTargetPointForActor(Attacker, EAIType::Humanoid, Location));
	EXPECT_TRUE(Location.Equals(Head, 1e-3));

	// The first matching element decides, even with no sockets and a Default element behind it.
	Points->TargetPointsList[0].TargetPointSocketNames.Reset();
	// Element 0 matches Humanoid and ends the search; its empty list is a failure and does not
	// pass on to Default, which is left for kinds that match no element.
	EXPECT_FALSE(Points->GetTargetPointForActor(Other, EAIType::Humanoid, Location));
	EXPECT_FALSE(Points->PeekTargetPointForActor(Other, EAIType::Humanoid, true, Location));
	EXPECT_TRUE(Points->GetTargetPointForActor(Other, EAIType::Sniper, Location)) << "the Default element serves other kinds";
	Points->bProvideDefaultIfNotFound = false;
	// The ask after its death stored a socket for the attacker again. It must be cleared, or that
	// stored socket could answer and hide the missing fall-back.
	Points->ClearFromMap(Attacker);
	EXPECT_FALSE(Points->GetTargetPointForActor(Attacker, EAIType::Sniper, Location)) << "no Default fall-back";
	EXPECT_FALSE(Points->GetTargetPointForActor(nullptr, EAIType::Default, Location));

	// A target without a skeletal main mesh has no points.
	UTargetPointComponent* Meshless = NewObject<UTargetPointComponent>(World->Spawn<AActor>(AActor::StaticClass()));
	Meshless->TargetPointsList = Points->TargetPointsList;
	// The component is not registered, so the engine does not initialise it and the test makes the
	// call itself. The list is filled, which leaves the missing mesh as the cause of the failure.
	Meshless->InitializeComponent();
	EXPECT_FALSE(Meshless->GetTargetPointForActor(Other, EAIType::Sniper, Location));
}

TEST(PawnLibraryCones, TheConeIsWiderByItsTolerance)
{
	// HalfAngleCos is the cosine of half the opening angle: a smaller value means a wider cone,
	// and -1 takes in all directions.
	struct FCase
	{
		const char* What;
		FVector Offset;
		float HalfAngleCos;
		bool bInside;
	};
	// Gives an offset 100 long whose angle to X has that cosine: 0.8 gives (80, 60, 0).
	const auto AtCosine = [](double Cosine) { return FVector(Cosine, FMath::Sqrt(1.0 - Cosine * Cosine), 0.0) * 100.0; };
	// The edge is lowered by 0.005: at 0.8 the limit is 0.795, so 0.796 passes and 0.794 fails. At
	// the root the direction is zero and so is the dot product; it passes 0.005, where the limit
	// is 0, and fails 0.006, where the limit is 0.001.
	const FCase Cases[] = {
		{"well inside", AtCosine(0.9), 0.8f, true},
		{"on the edge", AtCosine(0.8), 0.8f, true},
		{"0.004 outside still counts", AtCosine(0.796), 0.8f, true},
		{"0.006 outside does not", AtCosine(0.794), 0.8f, false},
		{"behind", AtCosine(-0.5), 0.f, false},
		{"at the root, narrow enough", FVector::ZeroVector, 0.005f, true},
		{"at the root, too narrow", FVector::ZeroVector, 0.006f, false},
		{"a hair from the root keeps its length", FVector(1.0e-5, 0.0, 0.0), 0.005f, true},
	};
	const FVector Root(100.0, 200.0, 300.0);
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(L::IsLocationInCone(Root + Case.Offset, Root, FVector::ForwardVector, Case.HalfAngleCos), Case.bInside) << Case.What;
	}
	EXPECT_FALSE(L::IsActorInCone(nullptr, Root, FVector::ForwardVector, -1.f, false));
}

TEST_F(FAIPawnTest, TheTargetConeLooksFromTheEyesWhereTheInstigatorLooks)
{
	AAIPawnTestCharacter* Watcher = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(1000.0, 0.0, 100.0));
	AAIPawnTestBlock* Crate = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(1000.0, 0.0, 100.0)));
	ASSERT_TRUE(Watcher && Target && Crate);
	World->Step();
	EXPECT_TRUE(L::IsActorInCone(Crate, FVector::ZeroVector + FVector(0.0, 0.0, 100.0), FVector::ForwardVector, 0.99f, false));
	// A zero direction means that none is given: the cone then follows the watcher's looking
	// rotation.
	EXPECT_TRUE(L::IsTargetInCone(Target, Watcher, nullptr, 0.95f, FVector::ZeroVector, false)) << "ahead, where it looks";
	// Turning the watcher by 180 changes only where it looks; with the forward axis passed
	// explicitly the same target is inside again.
	Watcher->SetActorRotation(FRotator(0.0, 180.0, 0.0));
	EXPECT_FALSE(L::IsTargetInCone(Target, Watcher, nullptr, 0.95f, FVector::ZeroVector, false)) << "turned away";
	EXPECT_TRUE(L::IsTargetInCone(Target, Watcher, nullptr, 0.95f, FVector::ForwardVector, false)) << "a direction given wins";
	EXPECT_TRUE(L::IsTargetInCone(Target, Watcher, Watcher->LookAt, 0.95f, FVector::ForwardVector, false));
	// A null target counts as the world origin, which lies below the watcher's place at (0, 0,
	// 100) and so far off the forward axis: its cosine is well under the 0.945 needed.
	EXPECT_FALSE(L::IsTargetInCone(nullptr, Watcher, nullptr, 0.95f, FVector::ForwardVector, false)) << "no target: the origin, behind";
}

// ---- Meshes and montages ----

TEST_F(FAIPawnTest, TheMainMeshIsTheCharactersOrTheTaggedOne)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	AAIPawnTestBlock* Prop = World->Spawn<AAIPawnTestBlock>();
	ASSERT_TRUE(Pawn && Prop);
	USkeletalMeshComponent* PawnExtra = AddMesh(Pawn, TEXT("PawnExtra"));
	PawnExtra->ComponentTags.Add(TEXT("MainMesh"));
	EXPECT_EQ(L::GetMainMesh(Pawn), Pawn->GetMesh()) << "a character's own, tag or not";

	EXPECT_EQ(L::GetMainMesh(Prop), nullptr);
	// Without a tag the order of the components decides, so First has to be added before Second.
	USkeletalMeshComponent* First = AddMesh(Prop, TEXT("First"));
	USkeletalMeshComponent* Second = AddMesh(Prop, TEXT("Second"));
	EXPECT_EQ(L::GetMainMesh(Prop), First) << "untagged: the first";
	Second->ComponentTags.Add(TEXT("MainMesh"));
	EXPECT_EQ(L::GetMainMesh(Prop), Second);
	EXPECT_EQ(L::FindSkeletalMeshComponent(Prop, TEXT("Second")), Second);
	// A name that is not found falls back to the first mesh, even though Second now carries the
	// tag; GetMainMesh returns Second at this point.
	EXPECT_EQ(L::FindSkeletalMeshComponent(Prop, TEXT("Missing")), First);
	EXPECT_EQ(L::GetAnimInstance(Prop, TEXT("Second")), Second->GetAnimInstance());
	EXPECT_EQ(L::GetMainMesh(nullptr), nullptr);
	EXPECT_EQ(L::GetMainLookAtComponent(Pawn), Pawn->LookAt.Get());
	EXPECT_EQ(L::FindLookAtComponent(Pawn), Pawn->LookAt.Get());
	EXPECT_EQ(L::FindAIHealthComponent(Pawn), Pawn->Health.Get());
	EXPECT_EQ(L::FindAIComponent(Pawn), Pawn->AIComponent.Get());
}

TEST_F(FAIPawnTest, MontagesPlayOnTheNamedMeshAndStopWithTheirOwnBlend)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	USkeletalMeshComponent* Rider = AddMesh(Pawn, TEXT("Rider"));
	// Wave and Nod share the Arms slot and so the UpperBody group; Walk is in Legs, outside it.
	// The group stop at the end depends on this.
	UAnimMontage* Wave = GroupMontage(TEXT("AM_LibraryWave"), TEXT("Arms"));
	UAnimMontage* Nod = GroupMontage(TEXT("AM_LibraryNod"), TEXT("Arms"));
	UAnimMontage* Walk = GroupMontage(TEXT("AM_LibraryWalk"), TEXT("Legs"));
	UAnimInstance* Body = Pawn->GetMesh()->GetAnimInstance();
	UAnimInstance* RiderAnim = Rider->GetAnimInstance();
	ASSERT_TRUE(Body && RiderAnim);
	EXPECT_FLOAT_EQ(L::GetAnimMontageLength(Wave), 2.f);
	EXPECT_FLOAT_EQ(L::GetAnimMontageLength(nullptr), 0.f);

	// On the named mesh, from the section asked for.
	EXPECT_FLOAT_EQ(L::PlayAnimMontage(Pawn, Wave, 1.f, TEXT("Rider"), TEXT("Second")), 2.f);
	EXPECT_TRUE(RiderAnim->Montage_IsPlaying(Wave));
	EXPECT_FALSE(Body->Montage_IsPlaying(Wave));
	EXPECT_EQ(RiderAnim->Montage_GetCurrentSection(Wave), FName(TEXT("Second")));
	// A montage that cannot play gives 0 and jumps nowhere.
	UAnimMontage* Empty = MakeTestMontage(0.f);
	EXPECT_FLOAT_EQ(L::PlayAnimMontage(Pawn, Empty, 1.f, NAME_None, TEXT("Second")), 0.f);
	EXPECT_FLOAT_EQ(L::PlayAnimMontage(nullptr, Wave), 0.f);

	// Stopped with the montage's own blend-out: still blending a moment later.
	EXPECT_FLOAT_EQ(L::PlayAnimMontageOnSkeletalMesh(Pawn->GetMesh(), Walk, 1.f, NAME_None), 2.f);
	// A null montage stands for whatever plays on the main mesh.
	L::StopAnimMontage(Pawn, nullptr);
	// The stop takes the montage out of the active state at once, while its instance stays until
	// the weight has blended out. 0.4 s is longer than the blend of 0.25 s, so nothing is left
	// after the advance.
	EXPECT_FALSE(Body->Montage_IsActive(Walk));
	EXPECT_TRUE(Body->IsAnyMontagePlaying()) << "blending out over 0.25 s";
	World->AdvanceSeconds(0.4);
	EXPECT_FALSE(Body->IsAnyMontagePlaying());
	L::StopAnimMontage(Pawn, nullptr);
	L::StopAnimMontageOnSkeletalMesh(nullptr, Walk);

	// A group: both upper-body montages go, the legs play on.
	Body->Montage_Play(Walk, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	// The last argument is false so that a new montage does not stop those already playing: with
	// the default, Nod would end Wave, as both are in UpperBody, and the group stop would have
	// only one montage to end.
	Body->Montage_Play(Wave, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	Body->Montage_Play(Nod, 1.f, EMontagePlayReturnType::MontageLength, 0.f, false);
	L::StopAnimMontagesByGroup(Pawn, NAME_None, TEXT("UpperBody"));
	EXPECT_FALSE(Body->Montage_IsActive(Wave));
	EXPECT_FALSE(Body->Montage_IsActive(Nod));
	EXPECT_TRUE(Body->Montage_IsPlaying(Walk));
	L::StopAnimMontagesByGroup(nullptr, NAME_None, TEXT("UpperBody"));
}

// ---- Actor trees ----

TEST_F(FAIPawnTest, TreesOfAttachedActorsHideAndGoLeavesFirst)
{
	AAIPawnTestBlock* Root = World->Spawn<AAIPawnTestBlock>();
	AAIPawnTestBlock* Child = World->Spawn<AAIPawnTestBlock>();
	AAIPawnTestBlock* Grandchild = World->Spawn<AAIPawnTestBlock>();
	AAIPawnTestBlock* Sibling = World->Spawn<AAIPawnTestBlock>();
	ASSERT_TRUE(Root && Child && Grandchild && Sibling);
	Child->AttachToActor(Root, FAttachmentTransformRules::KeepWorldTransform);
	Grandchild->AttachToActor(Child, FAttachmentTransformRules::KeepWorldTransform);
	Sibling->AttachToActor(Root, FAttachmentTransformRules::KeepWorldTransform);
	const AAIPawnTestBlock* Tree[] = {Root, Child, Grandchild, Sibling};

	// The last argument says whether collision follows. Here it does, for the root only; the
	// children keep theirs although they are hidden.
	L::SetActorAndChildrenHiddenInGame(Root, true, true);
	for (const AAIPawnTestBlock* Block : Tree)
	{
		EXPECT_TRUE(Block->IsHidden()) << *Block->GetName();
		EXPECT_EQ(Block->GetActorEnableCollision(), Block != Root) << "only the root's collision: " << *Block->GetName();
	}
	// With the last argument false collision is not touched, so the root comes back visible but
	// still without collision.
	L::SetActorAndChildrenHiddenInGame(Root, false, false);
	for (const AAIPawnTestBlock* Block : Tree)
	{
		EXPECT_FALSE(Block->IsHidden()) << *Block->GetName();
	}
	EXPECT_FALSE(Root->GetActorEnableCollision()) << "left as it was";

	L::IgnoreOwnerWhenMoving(Root);
	EXPECT_TRUE(Root->Box->GetMoveIgnoreActors().Contains(Root));

	// The blocks note their names in a static list as they are destroyed, which gives the order.
	// Destroyed actors keep their memory until garbage collection, so GetName still works on them
	// below as long as no collection runs in between.
	L::DestroyActorAndChildren(Root);
	const TArray<FString>& Gone = AAIPawnTestBlock::DestroyedNames;
	ASSERT_EQ(Gone.Num(), 4);
	// A parent must go after everything attached to it. Sibling is compared with Root alone, as
	// its order against Child is left open.
	EXPECT_LT(Gone.IndexOfByKey(Grandchild->GetName()), Gone.IndexOfByKey(Child->GetName()));
	EXPECT_LT(Gone.IndexOfByKey(Child->GetName()), Gone.IndexOfByKey(Root->GetName()));
	EXPECT_LT(Gone.IndexOfByKey(Sibling->GetName()), Gone.IndexOfByKey(Root->GetName()));
	EXPECT_EQ(Gone.Last(), Root->GetName());
}

// ---- The AI side ----

TEST_F(FAIPawnTest, ControllersTargetsAndTuningOfTheAISide)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	AAIPawnTestCharacter* First = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(900.0, 0.0, 100.0));
	AAIPawnTestCharacter* Second = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(900.0, 400.0, 100.0));
	ASSERT_TRUE(Pawn && First && Second);
	ABaseAIController* Controller = L::GetAIController(Pawn);
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(L::GetAIController(GetPlayer()), nullptr);
	EXPECT_TRUE(L::IsActorControlledByPlayer(GetPlayer()));
	EXPECT_TRUE(L::IsControlledByPlayer(GetPlayer()));
	EXPECT_FALSE(L::IsActorControlledByPlayer(Pawn));
	EXPECT_FALSE(L::IsControlledByPlayer(Pawn));
	EXPECT_FALSE(L::IsNoWeaponEnabled(Pawn));
	Pawn->UnequipWeapon();
	EXPECT_TRUE(L::IsNoWeaponEnabled(Pawn));

	// The latest target goes to the front, so the order expected is Second, then First.
	Controller->AITargetsComponent->SetNewTarget(First, true, false, false, false);
	Controller->AITargetsComponent->SetNewTarget(Second, true, false, false, false);
	EXPECT_EQ(L::GetPossibleTargets(Controller), (TArray<AActor*>{Second, First}));
	First->Destroy();
	// Callers must check the entries: between a target's destruction and the next tick the array
	// can hold null.
	EXPECT_EQ(L::GetPossibleTargets(Controller), (TArray<AActor*>{Second, nullptr})) << "a target gone stays as an empty entry";
	World->Step();
	EXPECT_EQ(L::GetPossibleTargets(Controller), (TArray<AActor*>{Second})) << "until the targets' tick drops its record";
	EXPECT_TRUE(L::GetPossibleTargets(nullptr).IsEmpty());

	EXPECT_TRUE(L::LineOfSightTest(Pawn, Second));
	EXPECT_FALSE(L::LineOfSightTest(World->Spawn<AAIPawnTestTeamPawn>(), Second)) << "no controller";

	// The chances designers set are percentages.
	UManageSpecShootPosComponent* Positions = NewObject<UManageSpecShootPosComponent>(Pawn, TEXT("SpecShootPos"));
	// The two settings live in different places: the crouch chance on a component of the pawn, the
	// cover chance on one of its controller. Both must exist before the calls, which are given
	// nothing but the pawn.
	Positions->RegisterComponent();
	UAICoverControlComponent* Covers = NewObject<UAICoverControlComponent>(Controller, TEXT("CoverControl"));
	Covers->RegisterComponent();
	// Values are held to the range 0 to 100: -5 becomes 0, 40 passes and 250 becomes 100.
	for (const TPair<int32, int32>& Case : {TPair<int32, int32>(-5, 0), TPair<int32, int32>(40, 40), TPair<int32, int32>(250, 100)})
	{
		L::ModifyChancesToCrouchInSpecialShootingPosition(Pawn, Case.Key);
		L::ModifyChancesToUseCoverInPreferentialMode(Pawn, Case.Key);
		EXPECT_EQ(Positions->ChancesToUseCrouchInSpecialShootingPosition, Case.Value) << Case.Key;
		EXPECT_EQ(Covers->CoverControlConfig.ChancesToUseCoverInPreferentialMode, Case.Value) << Case.Key;
	}
}

TEST_F(FAIPawnTest, TheLevelsServicesAndTheUpdateRatePresets)
{
	const UWorld* Level = World->GetWorld();
	const AMyGameState* GameState = Cast<AMyGameState>(Level->GetGameState());
	ASSERT_NE(GameState, nullptr);
	// The activity and grenade managers hang on the AI manager, the threats and crowd managers on
	// the game state; the library has to reach both from the world alone.
	EXPECT_EQ(L::GetAIAggressiveActivityManager(Level), GetManager()->AIAggressiveActivityManager.Get());
	EXPECT_EQ(L::GetAIGrenadesManager(Level), GetManager()->AIGrenadesManager.Get());
	// Without this check two null pointers would compare equal above.
	EXPECT_NE(L::GetAIGrenadesManager(Level), nullptr);
	EXPECT_EQ(L::GetAIThreatsManager(Level), GameState->AIThreatsManager.Get());
	EXPECT_EQ(L::GetCrowdManager(Level), GameState->AICrowdManager.Get());
	EXPECT_NE(L::GetAITalkManager(Level), nullptr);

	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	const FOptimizationConfig* Config = GameState->OptimizationSettings->GetConfig();
	ASSERT_NE(Config, nullptr);
	// The mode's number is the index into the preset array, and the entry is returned as a copy.
	const auto Entry = [Config](EAnimationUpdateRatePramsEfficiencyMode Mode) { return Config->AnimationOptimizationModeSettings[int32(Mode)]; };
	USkeletalMeshComponent* Mesh = Pawn->GetMesh();
	// True applies the preferred preset of the config, whatever flag it holds, and false applies
	// the Off preset. The expected values are therefore read from the config and not taken from
	// the argument.
	L::EnableUpdateRateOptimization(Pawn, true);
	EXPECT_EQ(Mesh->bEnableUpdateRateOptimizations, Entry(Config->PreferredAnimationUpdateRatePramsEfficiencyMode).bEnableUpdateRateOptimizations);
	EXPECT_EQ(Mesh->AnimUpdateRateParams->BaseNonRenderedUpdateRate, int32(Entry(Config->PreferredAnimationUpdateRatePramsEfficiencyMode).BaseNonRenderedUpdateRate));
	L::EnableUpdateRateOptimization(Pawn, false);
	EXPECT_EQ(Mesh->bEnableUpdateRateOptimizations, Entry(EAnimationUpdateRatePramsEfficiencyMode::Off).bEnableUpdateRateOptimizations);
	EXPECT_EQ(Mesh->AnimUpdateRateParams->BaseNonRenderedUpdateRate, int32(Entry(EAnimationUpdateRatePramsEfficiencyMode::Off).BaseNonRenderedUpdateRate));
	L::BreakConstraint(nullptr, FVector::ZeroVector, FVector::ZeroVector, NAME_None);
}

TEST(PawnLibraryElsewhere, EveryGetterIsNoneInAWorldOfOtherClasses)
{
	// The fixture is not used here: no AI manager is set up and Pawn is a plain APawn, so the
	// library's lookups and casts come up empty.
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const UWorld* Level = World.GetWorld();
	APawn* Pawn = World.Spawn<APawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(L::GetAIManager(Level), nullptr);
	EXPECT_EQ(L::GetAIAggressiveActivityManager(Level), nullptr);
	EXPECT_EQ(L::GetAIGrenadesManager(Level), nullptr);
	EXPECT_EQ(L::GetAIThreatsManager(Level), nullptr);
	EXPECT_EQ(L::GetCrowdManager(Level), nullptr);
	EXPECT_EQ(L::GetAIController(Pawn), nullptr);
	EXPECT_EQ(L::GetMainLookAtComponent(Pawn), nullptr);
	EXPECT_EQ(L::FindAIComponent(Pawn), nullptr);
	EXPECT_EQ(L::FindAIHealthComponent(Pawn), nullptr);
	EXPECT_EQ(L::GetAnimInstance(Pawn), nullptr);
	EXPECT_EQ(L::GetTeamAttitudeBetweenPawnAndTarget(Pawn, Pawn), ETeamAttitude::Neutral);
	EXPECT_FALSE(L::IsNoWeaponEnabled(Pawn));
	EXPECT_FALSE(L::PathIntersectsBox(Pawn, nullptr));
	FVector Out(7.0);
	EXPECT_FALSE(L::RandomLocationPathableFromPawn(Pawn, FVector::ZeroVector, 0.f, 500.f, Out)) << "not the game's navigation mesh";
	EXPECT_EQ(Out, FVector(7.0));
	L::EnableUpdateRateOptimization(Pawn, true);
	// Missing arguments.
	EXPECT_EQ(L::GetAIManager(nullptr), nullptr);
	EXPECT_EQ(L::GetAITalkManager(nullptr), nullptr);
	EXPECT_EQ(L::GetNavigationData(nullptr), nullptr);
	EXPECT_FALSE(L::LineOfSightTest(nullptr, Pawn));
	EXPECT_FALSE(L::IsActorControlledByPlayer(nullptr));
	EXPECT_FALSE(L::IsControlledByPlayer(nullptr));
	EXPECT_TRUE(L::GetPossibleTargets(nullptr).IsEmpty());
	// These calls have no result to compare; returning without a crash is the check. The last one
	// passes a real pawn that was given no cover control component.
	L::SetActorAndChildrenHiddenInGame(nullptr, true, true);
	L::DestroyActorAndChildren(nullptr);
	L::IgnoreOwnerWhenMoving(nullptr);
	L::StopAnimMontage(nullptr, nullptr);
	L::ModifyChancesToCrouchInSpecialShootingPosition(nullptr, 10);
	L::ModifyChancesToUseCoverInPreferentialMode(Pawn, 10);
}

// ---- Navigation on the game's mesh ----

TEST(PawnLibraryNavigation, RandomPointsAndKeptPathsOnTheGamesMesh)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
	ASSERT_NE(Navigation, nullptr);
	// Two floors with a gap between them: the second cannot be walked to from the first.
	for (const double CenterX : {0.0, 4000.0})
	{
		AAIPawnTestBlock* Floor = World.Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(CenterX, 0.0, -10.0)));
		Floor->Box->SetBoxExtent(FVector(1000.0, 1000.0, 10.0));
	}
	// The game's navigation mesh in place of the engine's one the map started with.
	for (ANavigationData* Started : TArray<ANavigationData*>(Navigation->GetNavDataSet()))
	{
		// Destroying data can change the system's set, hence the copy the loop runs over.
		Started->Destroy();
	}
	FNavDataConfig Agent;
	Agent.Name = TEXT("Game");
	Agent.NavDataClass = ACustomRecastNavMesh::StaticClass();
	Navigation->SetSupportedAgents({Agent});
	Navigation->Build();
	// A default character capsule has a half-height of 88, so at Z 90 both stand just above their
	// floor. Walker starts 200 from the edge of the first, Other in the middle of the second.
	ACharacter* Walker = World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FVector(-800.0, 0.0, 90.0)));
	ACharacter* Other = World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FVector(4000.0, 0.0, 90.0)));
	ASSERT_TRUE(Walker && Other);
	// The random searches below depend on this: with another class of navigation data they return
	// false, as in the test before.
	ASSERT_NE(Cast<ACustomRecastNavMesh>(L::GetNavigationData(Walker)), nullptr);

	// The mesh tries one point per polygon: a point outside the ring can fail a draw.
	FMath::RandInit(5);
	const FVector Origin(200.0, 0.0, 0.0);
	int32 Found = 0;
	// The ring covers most of the first floor but not its far corners: (-1000, 1000) is about 1562
	// from the origin. Failed draws are skipped, and half of the eight must succeed.
	for (int32 Draw = 0; Draw < 8; ++Draw)
	{
		FVector Point;
		if (!L::RandomLocationPathableFromPawn(Walker, Origin, 100.f, 1500.f, Point))
		{
			continue;
		}
		++Found;
		EXPECT_NEAR(Point.Z, 0.0, 30.0) << *Point.ToString();
		EXPECT_LE(FMath::Abs(Point.X), 1000.0);
		EXPECT_LE(FMath::Abs(Point.Y), 1000.0);
	}
	EXPECT_GE(Found, 4);
	FVector Unchanged(7.0);
	EXPECT_FALSE(L::RandomLocationPathableFromPawn(Walker, Origin, 100.f, 0.f, Unchanged)) << "no radius";
	EXPECT_FALSE(L::RandomLocationPathableFromPawn(Other, Origin, 100.f, 600.f, Unchanged)) << "the other floor cannot reach it";
	// The library keeps its output unchanged on failure, also when no path leads to the origin,
	// whereas GetRandomPathablePointInRadius on the mesh itself writes the start in that case.
	EXPECT_EQ(Unchanged, FVector(7.0));

	// The walker's kept path against boxes across it and beside it.
	TStrongObjectPtr<UNavigationPath> Path(UNavigationSystemV1::FindPathToLocationSynchronously(World.GetWorld(), Walker->GetActorLocation(),
		FVector(800.0, 0.0, 0.0), Walker));
	// The strong pointer keeps the path object from garbage collection while the boxes are made
	// and tested.
	ASSERT_TRUE(Path && Path->IsValid());
	AAIPawnTestBlock* Across = World.Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, 50.0)));
	// The box covers X -50 to 50 and Y -300 to 300, and the path runs close to Y 0 from X -800 to
	// 800, so it must cross.
	Across->Box->SetBoxExtent(FVector(50.0, 300.0, 100.0));
	// Without collision the box does not cut into the navigation mesh or turn the path aside, and
	// PathIntersectsBox still has to see it.
	Across->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	AAIPawnTestBlock* Beside = World.Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(0.0, 600.0, 50.0)));
	// This one covers Y 500 to 700, so a path near Y 0 passes about 500 away.
	Beside->Box->SetBoxExtent(FVector(50.0, 100.0, 100.0));
	Beside->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_TRUE(L::PathIntersectsBox(Walker, Across->Box));
	EXPECT_FALSE(L::PathIntersectsBox(Walker, Beside->Box));
	// Walker asked for the path; Other has none, so the same box gives false.
	EXPECT_FALSE(L::PathIntersectsBox(Other, Across->Box)) << "no path of its own";
	EXPECT_FALSE(L::PathIntersectsBox(Walker, nullptr));
}
