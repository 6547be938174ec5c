// Components: finding them, adding and destroying them at run time (and the stamp that tells it),
// activation and ticking, visibility, shape sizes, overlaps and child actor components.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include "Components/CapsuleComponent.h"
#include "Components/ChildActorComponent.h"
#include "Components/SphereComponent.h"

#include <gtest/gtest.h>

// Each test starts with its own world and one freshly spawned actor whose components are Root,
// Mesh, Trigger and Logic. Mesh hangs below Root and Trigger below Mesh, which the visibility and
// destruction tests rely on.
class ActorComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The log is static and so outlives a single test. It is emptied before the spawn, or
		// entries from an earlier test would remain in it.
		FActorTestLog::Reset();
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Actor = World->Spawn<AActorTestActor>();
		// A failure here is fatal, and GoogleTest then skips the test body, so the tests use Actor
		// without checking it.
		ASSERT_TRUE(Actor);
	}

	void TearDown() override { World.Reset(); }

	TUniquePtr<FTestWorld> World;
	// Not owned by the fixture: the actor lives in World, and the pointer must not be used once
	// TearDown has reset that.
	AActorTestActor* Actor = nullptr;
};

// The stamp lets code tell by comparing one number whether an actor's components are still those
// it saw before. That works only if a value is never used again, neither by the same actor nor by
// another.
TEST_F(ActorComponentTest, TheComponentsStampIsNewAfterEveryAddOrRemoveAndNeverShared)
{
	AActorTestActor* Other = World->Spawn<AActorTestActor>();
	ASSERT_TRUE(Other);
	const uint64 Spawned = Actor->GetComponentsStamp();
	// Both actors are of one class with the same set of components, so the stamp cannot be derived
	// from the contents.
	EXPECT_NE(Spawned, Other->GetComponentsStamp());
	World->Step(1);
	EXPECT_EQ(Actor->GetComponentsStamp(), Spawned) << "a frame changes no component";
	UActorTestComponent* Added = NewObject<UActorTestComponent>(Actor);
	Added->RegisterComponent();
	const uint64 AfterAdd = Actor->GetComponentsStamp();
	EXPECT_NE(AfterAdd, Spawned);
	Added->DestroyComponent();
	// Compared with both earlier values: going back to the first stamp would hide from a reader
	// that a component had come and gone in between.
	EXPECT_NE(Actor->GetComponentsStamp(), AfterAdd);
	EXPECT_NE(Actor->GetComponentsStamp(), Spawned) << "the same components again, yet a new stamp";
	// Copied while the actor is still alive, so the later comparison does not have to read a
	// destroyed one.
	const uint64 OtherStamp = Other->GetComponentsStamp();
	Other->Destroy();
	World->Step(1);
	AActorTestActor* Later = World->Spawn<AActorTestActor>();
	ASSERT_TRUE(Later);
	// Holds even if the new actor should be given the memory of the old one, where a comparison of
	// pointers would be misled.
	EXPECT_NE(Later->GetComponentsStamp(), OtherStamp) << "an actor made after another's end takes none of its stamps";
}

// Looks components up by class, name and tag, including the near misses where one condition fits
// and another does not.
TEST_F(ActorComponentTest, ComponentsAreFoundByClassNameAndTag)
{
	// Creation order decides which one "find" returns.
	EXPECT_EQ(Actor->FindComponentByClass<USceneComponent>(), Actor->Root);
	// Base classes match their subclasses. Mesh and Trigger are both primitives, and Mesh is
	// returned because it was created first.
	EXPECT_EQ(Actor->FindComponentByClass<UPrimitiveComponent>(), Actor->Mesh);
	EXPECT_EQ(Actor->FindComponentByClass<UShapeComponent>(), Actor->Trigger);
	EXPECT_EQ(Actor->FindComponentByClass<USphereComponent>(), nullptr);
	// A null class finds nothing, rather than matching any component.
	EXPECT_EQ(Actor->FindComponentByClass(nullptr), nullptr);

	TArray<UPrimitiveComponent*> Primitives;
	Actor->GetComponents(Primitives);
	EXPECT_EQ(Primitives, TArray<UPrimitiveComponent*>({Actor->Mesh, Actor->Trigger}));
	TArray<UActorComponent*> All;
	Actor->GetComponents(All);
	EXPECT_EQ(All.Num(), 4);
	// This array fills itself from the actor in its constructor, so no separate GetComponents call
	// is needed.
	const TInlineComponentArray<UShapeComponent*> Shapes(Actor);
	ASSERT_EQ(Shapes.Num(), 1);
	EXPECT_EQ(Shapes[0], Actor->Trigger);

	EXPECT_EQ(Actor->FindComponentByName(TEXT("Logic")), Actor->Logic);
	// The name exists, but a typed look-up also demands the class and gives null instead of a
	// wrongly typed pointer.
	EXPECT_EQ(Actor->FindComponentByName<UStaticMeshComponent>(TEXT("Logic")), nullptr) << "wrong class";
	EXPECT_EQ(Actor->FindComponentByName(TEXT("Nobody")), nullptr);

	EXPECT_EQ(Actor->GetComponentsByTag(UActorComponent::StaticClass(), TEXT("Sensor")), TArray<UActorComponent*>({Actor->Trigger}));
	EXPECT_TRUE(Actor->GetComponentsByTag(UStaticMeshComponent::StaticClass(), TEXT("Sensor")).IsEmpty()) << "tag on another class";
	EXPECT_EQ(Actor->FindComponentByTag<UPrimitiveComponent>(TEXT("Visual")), Actor->Mesh);
	EXPECT_TRUE(Actor->Mesh->ComponentHasTag(TEXT("Visual")));
	// NAME_None stands for no name, so it must not count as a tag that is present.
	EXPECT_FALSE(Actor->Mesh->ComponentHasTag(NAME_None));
}

// A look-up by class may keep its answer (a miss too) only while the actor's components stay the
// same: after each change every class, asked twice, gives what a walk of the components in
// creation order finds, on the changed actor and on one left alone. More classes are asked than
// answers are kept.
TEST_F(ActorComponentTest, FindingByClassFollowsEveryComponentAddedOrDestroyed)
{
	// Never changed below; it shows that changes to Actor do not disturb the answers given for
	// another actor.
	AActorTestActor* Other = World->Spawn<AActorTestActor>();
	ASSERT_TRUE(Other);
	// Mixes base classes with leaf classes. Sphere and capsule are absent at first, so misses are
	// asked for as well as hits.
	UClass* const Classes[] = {UActorComponent::StaticClass(), USceneComponent::StaticClass(), UPrimitiveComponent::StaticClass(),
		UShapeComponent::StaticClass(), UBoxComponent::StaticClass(), USphereComponent::StaticClass(), UCapsuleComponent::StaticClass(),
		UStaticMeshComponent::StaticClass(), UActorTestComponent::StaticClass(), UActorTestSceneComponent::StaticClass(),
		UChildActorComponent::StaticClass()};
	// The reference answer, found without FindComponentByClass, so that no kept answer can
	// influence it. FindByPredicate returns a pointer to the array element, or null without a
	// match, hence the extra indirection before the result is returned.
	auto FirstByWalk = [](const AActor* Owner, UClass* Class) -> UActorComponent*
	{
		TArray<UActorComponent*> All;
		Owner->GetComponents(All);
		UActorComponent* const* Found = All.FindByPredicate([Class](const UActorComponent* Component) { return Component->IsA(Class); });
		return Found ? *Found : nullptr;
	};
	auto ExpectAnswersAsAWalk = [&](const TCHAR* Step)
	{
		for (const AActor* Owner : {static_cast<AActor*>(Actor), static_cast<AActor*>(Other)})
		{
			for (UClass* Class : Classes)
			{
				// The first ask may have to search and keep its answer; the second may be served
				// from what was kept. Both must agree with the walk.
				for (int32 Ask = 0; Ask < 2; ++Ask)
				{
					EXPECT_EQ(Owner->FindComponentByClass(Class), FirstByWalk(Owner, Class))
						<< TCHAR_TO_UTF8(Step) << ": " << TCHAR_TO_UTF8(*Owner->GetName()) << " asked for " << TCHAR_TO_UTF8(*Class->GetName());
				}
			}
		}
	};

	ExpectAnswersAsAWalk(TEXT("as spawned"));
	// Asks for the sphere just before one is added, so that a miss is the latest answer and has to
	// be dropped.
	ASSERT_EQ(Actor->FindComponentByClass<USphereComponent>(), nullptr);

	USphereComponent* Sphere = NewObject<USphereComponent>(Actor, TEXT("AddedSphere"));
	Sphere->RegisterComponent();
	EXPECT_EQ(Actor->FindComponentByClass<USphereComponent>(), Sphere) << "a kept miss gives way to the new component";
	EXPECT_EQ(Actor->FindComponentByClass<UShapeComponent>(), Actor->Trigger) << "the older shape still comes first";
	EXPECT_EQ(Other->FindComponentByClass<USphereComponent>(), nullptr);
	ExpectAnswersAsAWalk(TEXT("a sphere added"));

	Actor->Trigger->DestroyComponent();
	// The trigger was the answer a moment ago. With it gone, the next shape in creation order
	// takes its place.
	EXPECT_EQ(Actor->FindComponentByClass<UShapeComponent>(), Sphere);
	EXPECT_EQ(Actor->FindComponentByClass<UBoxComponent>(), nullptr);
	ExpectAnswersAsAWalk(TEXT("the box destroyed"));

	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Actor, TEXT("AddedCapsule"));
	Capsule->RegisterComponent();
	// Enters a component that is already registered in the instance list as well. That must
	// neither hide it from the look-up nor change which component comes first.
	Actor->AddInstanceComponent(Capsule);
	ExpectAnswersAsAWalk(TEXT("a capsule kept as an instance component"));

	Actor->Mesh->DestroyComponent();
	Sphere->DestroyComponent();
	// Trigger, Mesh and Sphere are gone by now, so the capsule is the one primitive left.
	EXPECT_EQ(Actor->FindComponentByClass<UPrimitiveComponent>(), Capsule);
	EXPECT_EQ(Actor->FindComponentByClass<USphereComponent>(), nullptr);
	ExpectAnswersAsAWalk(TEXT("the mesh and the sphere destroyed"));

	Actor->Logic->DestroyComponent();
	// Here a frame passes between the change and the first question, unlike in the steps above.
	World->Step(1);
	EXPECT_EQ(Actor->FindComponentByClass<UActorTestComponent>(), nullptr);
	ExpectAnswersAsAWalk(TEXT("the logic destroyed, a frame later"));
}

// Follows a component made after its owner began play through its whole life, using the log to
// check the order of its callbacks. It then covers runtime scene components and the loss of the
// root.
TEST_F(ActorComponentTest, RuntimeComponentsCatchUpWithTheirOwnerAndLeaveCleanly)
{
	// A precondition of the test: because the owner is already playing, registration has to run
	// the missed initialization and begin-play steps at once.
	ASSERT_TRUE(Actor->HasActorBegunPlay());
	UActorTestComponent* Extra = NewObject<UActorTestComponent>(Actor, TEXT("Extra"));
	ASSERT_TRUE(Extra);
	// The owner comes from the outer passed to NewObject, so it is known before registration.
	EXPECT_EQ(Extra->GetOwner(), Actor);
	EXPECT_FALSE(Extra->IsRegistered());
	EXPECT_EQ(Actor->FindComponentByName(TEXT("Extra")), Extra) << "owned from creation";

	FActorTestLog::Reset();
	Extra->RegisterComponent();
	EXPECT_TRUE(Extra->IsRegistered());
	EXPECT_TRUE(Extra->HasBeenInitialized());
	EXPECT_TRUE(Extra->HasBegunPlay());
	// The whole array is compared, so a missing, repeated or misplaced callback fails.
	// Initialization must come before play begins.
	EXPECT_EQ(FActorTestLog::Get(), TArray<FString>({TEXT("Extra:OnRegister"), TEXT("Extra:InitializeComponent"), TEXT("Extra:BeginPlay")}));

	// A runtime component ticks like the others.
	World->Step(2);
	EXPECT_EQ(Extra->TickCount, 2);

	FActorTestLog::Reset();
	Extra->DestroyComponent();
	// The way out mirrors the way in: play ends, then initialization is undone, then registration,
	// and the destroyed callback comes last.
	EXPECT_EQ(FActorTestLog::Get(), TArray<FString>({TEXT("Extra:EndPlay"), TEXT("Extra:UninitializeComponent"), TEXT("Extra:OnUnregister"), TEXT("Extra:OnComponentDestroyed")}));
	// False because the component goes by itself and not as part of its whole actor being
	// destroyed.
	EXPECT_FALSE(Extra->bLastDestroyingHierarchy);
	EXPECT_TRUE(Extra->IsBeingDestroyed());
	// Marked as garbage, but its members are still read below, so the object must not be collected
	// before the end of those checks.
	EXPECT_TRUE(Extra->IsGarbage());
	EXPECT_EQ(Actor->FindComponentByName(TEXT("Extra")), nullptr);

	// Destroying twice does nothing more.
	FActorTestLog::Reset();
	Extra->DestroyComponent();
	EXPECT_TRUE(FActorTestLog::Get().IsEmpty());
	World->Step();
	// Still 2 after another frame, so the tick was taken away along with the component.
	EXPECT_EQ(Extra->TickCount, 2);

	// A runtime scene component can become part of the tree once registered.
	USceneComponent* Marker = NewObject<USceneComponent>(Actor, TEXT("Marker"));
	Marker->RegisterComponent();
	ASSERT_TRUE(Marker->AttachToComponent(Actor->Root, FAttachmentTransformRules::SnapToTargetIncludingScale));
	Actor->AddInstanceComponent(Marker);
	EXPECT_EQ(Actor->GetInstanceComponents(), TArray<UActorComponent*>({Marker}));
	// The actor call also marks how the component came about.
	EXPECT_EQ(Marker->CreationMethod, EComponentCreationMethod::Instance);

	// Destroying the root promotes its first child when asked.
	Actor->Root->DestroyComponent(true);
	// Mesh was attached to the root at spawn and Marker afterwards, so Mesh is the first child and
	// becomes the new root.
	EXPECT_EQ(Actor->GetRootComponent(), Actor->Mesh);
	// The root's remaining children are moved below the promoted one instead of being left without
	// a parent.
	EXPECT_EQ(Marker->GetAttachParent(), Actor->Mesh);
}

// Counts activations, deactivations and ticks separately, to tell a real change of state from a
// repeated request.
TEST_F(ActorComponentTest, ActivationSwitchesTickingAndFiresEventsOnce)
{
	UActorTestComponent* Logic = Actor->Logic;
	EXPECT_TRUE(Logic->IsActive()) << "auto activated";
	EXPECT_EQ(Logic->ActivatedCount, 1);
	// The automatic activation asks for a reset, as the explicit call with true does further down.
	EXPECT_TRUE(Logic->bLastActivateReset);
	World->Step(3);
	EXPECT_EQ(Logic->TickCount, 3);

	Logic->Deactivate();
	EXPECT_FALSE(Logic->IsActive());
	EXPECT_FALSE(Logic->IsComponentTickEnabled());
	Logic->Deactivate();
	// Two calls, one event: the second finds the component already inactive.
	EXPECT_EQ(Logic->DeactivatedCount, 1) << "already inactive";
	World->Step(2);
	EXPECT_EQ(Logic->TickCount, 3) << "inactive components do not tick";

	Logic->Activate();
	Logic->Activate();
	// One from the automatic activation and one from the first of these two calls; the second call
	// has nothing to change.
	EXPECT_EQ(Logic->ActivatedCount, 2) << "already active";
	Logic->Activate(true);
	// The reset flag gets past the check for being active already, so the event fires although the
	// state stays the same.
	EXPECT_EQ(Logic->ActivatedCount, 3) << "a reset activates again";
	World->Step();
	// 3 + 1 = 4: the activations since then must not make the component tick more than once in a
	// frame.
	EXPECT_EQ(Logic->TickCount, 4);

	Logic->SetActive(false);
	EXPECT_FALSE(Logic->IsActive());
	Logic->ToggleActive();
	// The toggle starts from inactive, and leaving the component active matters, since the time
	// dilation check below needs it to tick.
	EXPECT_TRUE(Logic->IsActive());

	// A component not set to auto-activate stays off until asked.
	UActorTestComponent* Idle = NewObject<UActorTestComponent>(Actor, TEXT("Idle"));
	// Registration brings a component into play but does not by itself switch it on.
	Idle->RegisterComponent();
	EXPECT_FALSE(Idle->IsActive());
	EXPECT_EQ(Idle->ActivatedCount, 0);

	// Custom time dilation of the owner scales component ticks.
	Actor->CustomTimeDilation = 0.5f;
	// The total already holds the earlier frames at full speed, so only the difference over the
	// next frame can be compared with half a frame.
	const float Before = Logic->TotalTickTime;
	World->Step();
	EXPECT_NEAR(Logic->TotalTickTime - Before, 0.5f * float(World->GetFrameSeconds()), 1.e-5f);
}

// Visibility has two component flags, visible and hidden in game, and IsVisible needs both to
// allow it. Each setter reaches the children only when its second argument is true.
TEST_F(ActorComponentTest, VisibilityAndHiddenInGamePropagateOnlyWhenAsked)
{
	EXPECT_TRUE(Actor->Mesh->IsVisible());
	EXPECT_FALSE(Actor->Trigger->IsVisible()) << "shapes are hidden in game";
	// The trigger's visible flag is on, so it is the hidden-in-game flag alone that makes
	// IsVisible false.
	EXPECT_TRUE(Actor->Trigger->GetVisibleFlag());

	Actor->Root->SetVisibility(false);
	EXPECT_FALSE(Actor->Root->IsVisible());
	EXPECT_TRUE(Actor->Mesh->GetVisibleFlag()) << "no propagation asked";

	Actor->Root->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Mesh->GetVisibleFlag());
	// Trigger hangs below Mesh, so propagation goes all the way down and not just to direct
	// children.
	EXPECT_FALSE(Actor->Trigger->GetVisibleFlag());

	// Propagation also runs when the parent's own flag does not change.
	Actor->Mesh->SetVisibility(true);
	Actor->Root->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Mesh->GetVisibleFlag());

	// Turns the visible flags back on throughout, so that the next checks depend on the
	// hidden-in-game flag alone.
	Actor->Root->SetVisibility(true, true);
	Actor->Mesh->SetHiddenInGame(true, true);
	EXPECT_FALSE(Actor->Mesh->IsVisible());
	// Propagation goes downwards, so the mesh's parent is unaffected.
	EXPECT_TRUE(Actor->Root->IsVisible());
	Actor->Mesh->SetHiddenInGame(false);
	EXPECT_TRUE(Actor->Mesh->IsVisible());

	Actor->SetActorHiddenInGame(true);
	EXPECT_TRUE(Actor->IsHidden());
	EXPECT_TRUE(Actor->Mesh->IsVisible()) << "the actor flag leaves component flags alone";
	// Whether to draw also takes the actor's flag into account, which is why this differs from
	// IsVisible.
	EXPECT_FALSE(Actor->Mesh->ShouldRender());
}

// Sizes are stored unscaled, and the scaled getters apply the world scale: axis by axis for a box,
// as one factor for a sphere or capsule.
TEST_F(ActorComponentTest, ShapeSizesScaleWithTheWorldTransform)
{
	// Three different factors, so that a swapped axis or the wrong choice of axis shows up in the
	// numbers.
	Actor->SetActorScale3D(FVector(2.0, 3.0, 4.0));
	UBoxComponent* Box = Actor->Trigger;
	Box->SetBoxExtent(FVector(10.0, 20.0, 30.0));
	EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(10.0, 20.0, 30.0));
	// 10 * 2, 20 * 3 and 30 * 4.
	EXPECT_EQ(Box->GetScaledBoxExtent(), FVector(20.0, 60.0, 120.0));
	EXPECT_NEAR(Box->Bounds.BoxExtent.Z, 120.0, 1.e-6);

	USphereComponent* Sphere = NewObject<USphereComponent>(Actor, TEXT("Sphere"));
	// Set up before registering, since that is when the attachment takes place and the sphere
	// comes under the scaled root.
	Sphere->SetupAttachment(Actor->Root);
	Sphere->RegisterComponent();
	Sphere->SetSphereRadius(10.0f);
	// The factors are 2, 3 and 4; the smallest gives 10 * 2 = 20, which keeps the shape a true
	// sphere.
	EXPECT_FLOAT_EQ(Sphere->GetScaledSphereRadius(), 20.0f) << "the smallest axis";

	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Actor, TEXT("Capsule"));
	Capsule->SetupAttachment(Actor->Root);
	Capsule->RegisterComponent();
	struct FCase
	{
		float Radius;
		float HalfHeight;
		float ExpectedRadius;
		float ExpectedHalfHeight;
	};
	// The half height never drops below the radius; the radius never below zero.
	const FCase Cases[] = {{34.0f, 88.0f, 34.0f, 88.0f}, {50.0f, 20.0f, 50.0f, 50.0f}, {-5.0f, 10.0f, 0.0f, 10.0f}};
	for (const FCase& Case : Cases)
	{
		// The sizes (50, 20) become (50, 50), and (-5, 10) becomes (0, 10). Radius and half height
		// go in together, so the limit of one against the other is applied to the new pair.
		Capsule->SetCapsuleSize(Case.Radius, Case.HalfHeight);
		EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), Case.ExpectedRadius);
		EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Case.ExpectedHalfHeight);
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), Case.ExpectedRadius * 2.0f);
		// Also doubled, although the Z scale is 4: one factor, the smallest, serves both capsule
		// sizes.
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), Case.ExpectedHalfHeight * 2.0f);
		// The straight part between the round ends: (88 - 34) * 2 = 108 in the first case, and 0
		// in the second, where the capsule is a sphere.
		EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight_WithoutHemisphere(), (Case.ExpectedHalfHeight - Case.ExpectedRadius) * 2.0f);
	}
}

// Component events follow single pairs of shapes, while actor events follow the pair of actors:
// begin with their first touching shapes and end with their last. One listener records both kinds,
// so their order can be checked.
TEST_F(ActorComponentTest, OverlapsFireComponentEventsAndActorEventsOnFirstAndLastTouch)
{
	// Apart, so the only overlaps are the ones begun here.
	AActorTestActor* Other = World->Spawn<AActorTestActor>(AActorTestActor::StaticClass(), FTransform(FVector(0.0, 5000.0, 0.0)));
	ASSERT_TRUE(Other);
	// Give the actor a second overlapping shape.
	USphereComponent* Sphere = NewObject<USphereComponent>(Actor, TEXT("Sphere"));
	Sphere->SetupAttachment(Actor->Root);
	Sphere->RegisterComponent();

	UActorTestOverlapListener* Listener = NewObject<UActorTestOverlapListener>();
	Actor->Trigger->OnComponentBeginOverlap.AddDynamic(Listener, &UActorTestOverlapListener::OnComponentBegin);
	Actor->Trigger->OnComponentEndOverlap.AddDynamic(Listener, &UActorTestOverlapListener::OnComponentEnd);
	Actor->OnActorBeginOverlap.AddDynamic(Listener, &UActorTestOverlapListener::OnActorBegin);
	Actor->OnActorEndOverlap.AddDynamic(Listener, &UActorTestOverlapListener::OnActorEnd);
	// Only the other actor's begin event is bound, so no end event of its own appears in the list
	// later.
	Other->OnActorBeginOverlap.AddDynamic(Listener, &UActorTestOverlapListener::OnActorBegin);

	Actor->Trigger->BeginComponentOverlap(FOverlapInfo(Other->Trigger), true);
	// Leaves no entry: the listener is not bound to the sphere's events, and the two actors are
	// touching already.
	Sphere->BeginComponentOverlap(FOverlapInfo(Other->Trigger), true);
	// The same pair again, which must be neither stored nor reported twice.
	Actor->Trigger->BeginComponentOverlap(FOverlapInfo(Other->Trigger), true);
	// The mesh does not generate overlap events, so this one is refused.
	Actor->Trigger->BeginComponentOverlap(FOverlapInfo(Other->Mesh), true);

	// The names are given at spawn, so the expected strings are built from them instead of being
	// written out.
	const FString A = Actor->GetName();
	const FString B = Other->GetName();
	// Four calls, three entries: the first call causes all of them, the component event before the
	// two actor events.
	EXPECT_EQ(Listener->Events, TArray<FString>({TEXT("CompBegin:Trigger>Trigger"), TEXT("ActorBegin:") + A + TEXT(">") + B, TEXT("ActorBegin:") + B + TEXT(">") + A}));
	EXPECT_TRUE(Actor->IsOverlappingActor(Other));
	EXPECT_TRUE(Other->Trigger->IsOverlappingComponent(Actor->Trigger)) << "both sides know";
	TArray<AActor*> Overlapping;
	Actor->GetOverlappingActors(Overlapping);
	// Listed once (the player's pawn at the origin may overlap the actor too).
	EXPECT_EQ(Overlapping.FilterByPredicate([Other](const AActor* Found) { return Found == Other; }).Num(), 1);

	Listener->Events.Reset();
	Actor->Trigger->EndComponentOverlap(FOverlapInfo(Other->Trigger));
	EXPECT_EQ(Listener->Events, TArray<FString>({TEXT("CompEnd:Trigger>Trigger")})) << "the sphere still touches";
	Sphere->EndComponentOverlap(FOverlapInfo(Other->Trigger));
	// Now the last pair of shapes is gone, so the actors no longer touch and the actor event
	// follows.
	EXPECT_EQ(Listener->Events.Last(), TEXT("ActorEnd:") + A + TEXT(">") + B);
	EXPECT_FALSE(Actor->IsOverlappingActor(Other));

	// Switching the actor's collision off ends what is left and refuses new overlaps.
	Actor->Trigger->BeginComponentOverlap(FOverlapInfo(Other->Trigger), true);
	Actor->SetActorEnableCollision(false);
	EXPECT_FALSE(Actor->IsOverlappingActor(Other));
	// The component reports no collision although only the actor's switch was used.
	EXPECT_EQ(Actor->Trigger->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	Actor->Trigger->BeginComponentOverlap(FOverlapInfo(Other->Trigger), true);
	EXPECT_FALSE(Actor->IsOverlappingActor(Other));
}

// A profile sets object type, collision mode and responses together. Changing a single response by
// hand afterwards takes the component off the named profile.
TEST_F(ActorComponentTest, CollisionSettingsComeFromProfilesUntilSetByHand)
{
	UBoxComponent* Box = Actor->Trigger;
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldDynamic);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);

	Box->SetCollisionProfileName(TEXT("Pawn"));
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Visibility), ECR_Ignore);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Block);

	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Overlap);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Overlap);
	// The settings no longer match the profile that was chosen, so its name must not be reported
	// any more.
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("Custom")));
	EXPECT_EQ(Box->GetCollisionResponseToChannels().GameTraceChannel3, ECR_Overlap) << "named field of the channel";

	// The weaker response of the two sides decides.
	EXPECT_EQ(Box->GetCollisionResponseToComponent(Actor->Mesh), ECR_Block);
	// The box became a Pawn above, so this is the mesh's answer to the box. The box would still
	// block, and overlap is the weaker of the two.
	Actor->Mesh->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	EXPECT_EQ(Box->GetCollisionResponseToComponent(Actor->Mesh), ECR_Overlap);
	Actor->Mesh->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	// With physics only, the mesh takes no part in queries, and that outweighs the responses set
	// on either side.
	EXPECT_EQ(Box->GetCollisionResponseToComponent(Actor->Mesh), ECR_Ignore) << "no queries";
}

// The component's registration governs its child: registering spawns the actor, unregistering
// destroys it, and a change of class in between swaps it.
TEST_F(ActorComponentTest, ChildActorComponentsOwnTheActorTheySpawn)
{
	UChildActorComponent* ChildComponent = NewObject<UChildActorComponent>(Actor, TEXT("Child"));
	ChildComponent->SetupAttachment(Actor->Root);
	// Placed before registration, so that the child is spawned at the right spot instead of being
	// moved there.
	ChildComponent->SetRelativeLocation(FVector(0.0, 0.0, 30.0));
	ChildComponent->SetChildActorClass(AActorTestPlainActor::StaticClass());
	EXPECT_EQ(ChildComponent->GetChildActor(), nullptr) << "nothing before registration";

	ChildComponent->RegisterComponent();
	AActor* Child = ChildComponent->GetChildActor();
	ASSERT_TRUE(Child);
	EXPECT_TRUE(Child->IsA<AActorTestPlainActor>());
	EXPECT_EQ(Child->GetParentComponent(), ChildComponent);
	EXPECT_EQ(Child->GetParentActor(), Actor);
	// The child is tied to its owner by the component that made it and also by ordinary
	// attachment; both are checked.
	EXPECT_EQ(Child->GetAttachParentActor(), Actor);
	EXPECT_TRUE(Child->HasActorBegunPlay());
	// The owner stands at the origin, so the component's offset of 30 is the child's world height.
	EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(0.0, 0.0, 30.0)));
	TArray<AActor*> ChildActors;
	Actor->GetAllChildActors(ChildActors);
	EXPECT_EQ(ChildActors, TArray<AActor*>({Child}));

	// A new class replaces the child at once.
	ChildComponent->SetChildActorClass(AActorTestShortLivedActor::StaticClass());
	// Asked for anew, because Child still points to the first actor, which is now being destroyed.
	AActor* Replacement = ChildComponent->GetChildActor();
	ASSERT_TRUE(Replacement);
	EXPECT_TRUE(Replacement->IsA<AActorTestShortLivedActor>());
	EXPECT_TRUE(Child->IsActorBeingDestroyed());

	// Unregistering (or destroying) the component destroys its child.
	ChildComponent->UnregisterComponent();
	EXPECT_EQ(ChildComponent->GetChildActor(), nullptr);
	EXPECT_TRUE(Replacement->IsActorBeingDestroyed());

	// A child of the owner's own class would nest for ever: refused.
	UChildActorComponent* Recursive = NewObject<UChildActorComponent>(Actor, TEXT("Recursive"));
	Recursive->SetChildActorClass(AActorTestActor::StaticClass());
	Recursive->RegisterComponent();
	// The refusal shows as a missing child, so users of the component have to expect null even
	// after registration.
	EXPECT_EQ(Recursive->GetChildActor(), nullptr);
}

// Hiding is a virtual call that a subclass may veto, and IsHidden has to report what really
// happened and not what was asked for.
TEST_F(ActorComponentTest, AnActorMayRefuseToBeShownWhoeverAsks)
{
	AActorTestStaysHidden* Stays = World->Spawn<AActorTestStaysHidden>();
	ASSERT_TRUE(Stays);
	// Calls go through a base pointer, as from code that does not know the subclass; a function
	// that merely hid the base one would not be reached.
	AActor* AsActor = Stays;
	AsActor->SetActorHiddenInGame(true);
	EXPECT_TRUE(Stays->IsHidden());
	Stays->bKeepHidden = true;
	AsActor->SetActorHiddenInGame(false);
	EXPECT_TRUE(Stays->IsHidden()) << "the override is reached through the base class";
	Stays->bKeepHidden = false;
	AsActor->SetActorHiddenInGame(false);
	// With the flag cleared the same call works, so the refusal lasts only as long as the flag.
	EXPECT_FALSE(Stays->IsHidden());
}
