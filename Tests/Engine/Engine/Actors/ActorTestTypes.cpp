/*
 * Supplies the objects the actor tests spawn and bind to, each leaving a trace that a test can
 * compare with an expected sequence. Lifecycle overrides of the test actor and its components pass
 * themselves and an event name to FActorTestLog, whose single array shows how calls on different
 * objects interleave. Tick and activation callbacks update counters on the component instead, so
 * they add nothing to the log. The damage and overlap listeners keep their own arrays, filled when
 * the delegates they are bound to fire.
 */
#include "ActorTestTypes.h"

TArray<FString>& FActorTestLog::Get()
{
	// Built on the first call and kept for the life of the process, so entries carry over between
	// tests until Reset empties the array.
	static TArray<FString> Log;
	return Log;
}

void FActorTestLog::Add(const UObject* Object, const TCHAR* Event)
{
	// Class default objects and their subobjects are not part of any test's story.
	if (Object->IsTemplate())
	{
		return;
	}
	// Only the object's own name is stored, not its owner's: the Logic component of any test actor
	// logs "Logic:BeginPlay", whichever actor it belongs to.
	Get().Add(Object->GetName() + TEXT(":") + Event);
}

TArray<FString> FActorTestLog::For(const TArray<FString>& Names)
{
	TArray<FString> Result;
	for (const FString& Entry : Get())
	{
		for (const FString& Name : Names)
		{
			// The colon makes the whole name match: "Root" accepts "Root:OnRegister" but not
			// "Root2:OnRegister".
			if (Entry.StartsWith(Name + TEXT(":")))
			{
				Result.Add(Entry);
				// Stops at the first matching name, so an entry is returned once even if Names
				// holds duplicates.
				break;
			}
		}
	}
	return Result;
}

// ---- UActorTestComponent ----

UActorTestComponent::UActorTestComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine calls InitializeComponent and UninitializeComponent only on components that set
	// this flag; without it those two entries would not appear.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
}

void UActorTestComponent::PostInitProperties()
{
	Super::PostInitProperties();
	FActorTestLog::Add(this, TEXT("PostInitProperties"));
	// Templates would hand their own bindings to every copy made from them.
	if (!IsTemplate())
	{
		OnComponentActivated.AddDynamic(this, &UActorTestComponent::HandleActivated);
		OnComponentDeactivated.AddDynamic(this, &UActorTestComponent::HandleDeactivated);
	}
}

void UActorTestComponent::OnRegister()
{
	Super::OnRegister();
	FActorTestLog::Add(this, TEXT("OnRegister"));
}

void UActorTestComponent::OnUnregister()
{
	// Teardown overrides here log before calling the parent, the reverse of the setup ones, so
	// this entry precedes whatever the parent's teardown sets off.
	FActorTestLog::Add(this, TEXT("OnUnregister"));
	Super::OnUnregister();
}

void UActorTestComponent::InitializeComponent()
{
	Super::InitializeComponent();
	FActorTestLog::Add(this, TEXT("InitializeComponent"));
}

void UActorTestComponent::UninitializeComponent()
{
	FActorTestLog::Add(this, TEXT("UninitializeComponent"));
	Super::UninitializeComponent();
}

void UActorTestComponent::BeginPlay()
{
	Super::BeginPlay();
	FActorTestLog::Add(this, TEXT("BeginPlay"));
}

void UActorTestComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FActorTestLog::Add(this, TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void UActorTestComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	bLastDestroyingHierarchy = bDestroyingHierarchy;
	FActorTestLog::Add(this, TEXT("OnComponentDestroyed"));
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UActorTestComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Count and time grow together: two ticks of 0.5 seconds leave TickCount at 2 and
	// TotalTickTime at 1.0.
	++TickCount;
	TotalTickTime += DeltaTime;
}

void UActorTestComponent::HandleActivated(UActorComponent* /*Component*/, bool bReset)
{
	++ActivatedCount;
	bLastActivateReset = bReset;
}

void UActorTestComponent::HandleDeactivated(UActorComponent* /*Component*/)
{
	++DeactivatedCount;
}

// ---- UActorTestSceneComponent ----

UActorTestSceneComponent::UActorTestSceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UActorTestSceneComponent::OnRegister()
{
	Super::OnRegister();
	FActorTestLog::Add(this, TEXT("OnRegister"));
}

void UActorTestSceneComponent::OnUnregister()
{
	FActorTestLog::Add(this, TEXT("OnUnregister"));
	Super::OnUnregister();
}

void UActorTestSceneComponent::BeginPlay()
{
	Super::BeginPlay();
	FActorTestLog::Add(this, TEXT("BeginPlay"));
}

void UActorTestSceneComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FActorTestLog::Add(this, TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void UActorTestSceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	FActorTestLog::Add(this, TEXT("OnComponentDestroyed"));
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

// ---- AActorTestActor ----

AActorTestActor::AActorTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<UActorTestSceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Logic = CreateDefaultSubobject<UActorTestComponent>(TEXT("Logic"));
	// Lets the component activate without a test calling Activate; the broadcast then reaches
	// HandleActivated through the binding made in PostInitProperties.
	Logic->bAutoActivate = true;
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Root);
	Mesh->ComponentTags.Add(TEXT("Visual"));
	Trigger = CreateDefaultSubobject<UBoxComponent>(TEXT("Trigger"));
	// Attaching to Mesh rather than Root gives a two-level chain, so moving Mesh carries Trigger
	// with it. SetupAttachment is the form meant for constructors, before components are
	// registered.
	Trigger->SetupAttachment(Mesh);
	Trigger->ComponentTags.Add(TEXT("Sensor"));
}

void AActorTestActor::PostInitProperties()
{
	Super::PostInitProperties();
	FActorTestLog::Add(this, TEXT("PostInitProperties"));
}

void AActorTestActor::PostActorCreated()
{
	Super::PostActorCreated();
	FActorTestLog::Add(this, TEXT("PostActorCreated"));
}

void AActorTestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	FActorTestLog::Add(this, TEXT("OnConstruction"));
}

void AActorTestActor::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	FActorTestLog::Add(this, TEXT("PreInitializeComponents"));
}

void AActorTestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FActorTestLog::Add(this, TEXT("PostInitializeComponents"));
}

void AActorTestActor::BeginPlay()
{
	// Logged before the parent runs, because AActor::BeginPlay is what begins play on the
	// components; the actor's entry therefore comes ahead of theirs.
	FActorTestLog::Add(this, TEXT("BeginPlay"));
	if (OnBeginPlay)
	{
		// Moved to a local and cleared before the call, so the callback runs once and may assign a
		// new OnBeginPlay without destroying the function being executed.
		TFunction<void(AActorTestActor*)> Callback = MoveTemp(OnBeginPlay);
		OnBeginPlay = nullptr;
		Callback(this);
	}
	Super::BeginPlay();
}

void AActorTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The field starts as Quit, so reading Quit alone does not prove that EndPlay ran; the log
	// entry does.
	LastEndPlayReason = EndPlayReason;
	FActorTestLog::Add(this, TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void AActorTestActor::Destroyed()
{
	Super::Destroyed();
	FActorTestLog::Add(this, TEXT("Destroyed"));
}

// ---- Other actors ----

AActorTestPlainActor::AActorTestPlainActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
}

AActorTestShortLivedActor::AActorTestShortLivedActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
	// Read when the actor begins play, so it has to be set by then; zero would mean no expiry.
	InitialLifeSpan = 3.0f;
}

UActorTestExplosiveDamageType::UActorTestExplosiveDamageType()
{
	// Damage code reads these values from the class default object, so setting them in the
	// constructor is enough.
	DamageImpulse = 5000.0f;
	// Applies the radial impulse as a change of velocity, regardless of the body's mass.
	bRadialDamageVelChange = true;
	DamageFalloff = 2.0f;
}

// ---- Listeners ----

void UActorTestDamageListener::BindTo(AActor* Actor)
{
	// Actor must not be null, and each actor should be bound once, since AddDynamic rejects a
	// repeated binding. Several actors may share a listener, but the entries do not say which one
	// was hit.
	Actor->OnTakeAnyDamage.AddDynamic(this, &UActorTestDamageListener::OnAnyDamage);
	Actor->OnTakePointDamage.AddDynamic(this, &UActorTestDamageListener::OnPointDamage);
	Actor->OnTakeRadialDamage.AddDynamic(this, &UActorTestDamageListener::OnRadialDamage);
}

void UActorTestDamageListener::OnAnyDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* DamageType, AController* /*InstigatedBy*/, AActor* DamageCauser)
{
	// Events, Damages and DamageTypes gain one element per call in each handler, so the same index
	// in all three describes one event. One point hit can produce both an "Any" and a "Point"
	// entry.
	Events.Add(TEXT("Any"));
	Damages.Add(Damage);
	DamageTypes.Add(DamageType);
	LastCauser = DamageCauser;
}

void UActorTestDamageListener::OnPointDamage(AActor* /*DamagedActor*/, float Damage, AController* /*InstigatedBy*/, FVector HitLocation, UPrimitiveComponent* /*HitComponent*/, FName BoneName, FVector /*ShotFromDirection*/, const UDamageType* DamageType, AActor* /*DamageCauser*/)
{
	Events.Add(TEXT("Point"));
	Damages.Add(Damage);
	DamageTypes.Add(DamageType);
	LastHitLocation = HitLocation;
	LastBoneName = BoneName;
}

void UActorTestDamageListener::OnRadialDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* DamageType, FVector Origin, const FHitResult& /*HitInfo*/, AController* /*InstigatedBy*/, AActor* /*DamageCauser*/)
{
	Events.Add(TEXT("Radial"));
	Damages.Add(Damage);
	DamageTypes.Add(DamageType);
	// Written only here, so it keeps the last radial origin through later point or generic damage.
	LastOrigin = Origin;
}

void UActorTestOverlapListener::OnComponentBegin(UPrimitiveComponent* OverlappedComponent, AActor* /*OtherActor*/, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// The component whose delegate fired is on the left: Trigger meeting Mesh gives
	// "CompBegin:Trigger>Mesh". Both pointers are dereferenced, so neither may be null.
	Events.Add(FString::Printf(TEXT("CompBegin:%s>%s"), *OverlappedComponent->GetName(), *OtherComp->GetName()));
}

void UActorTestOverlapListener::OnComponentEnd(UPrimitiveComponent* OverlappedComponent, AActor* /*OtherActor*/, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/)
{
	Events.Add(FString::Printf(TEXT("CompEnd:%s>%s"), *OverlappedComponent->GetName(), *OtherComp->GetName()));
}

void UActorTestOverlapListener::OnActorBegin(AActor* OverlappedActor, AActor* OtherActor)
{
	// Shares Events with the component handlers, so the order between actor and component
	// notifications is kept.
	Events.Add(FString::Printf(TEXT("ActorBegin:%s>%s"), *OverlappedActor->GetName(), *OtherActor->GetName()));
}

void UActorTestOverlapListener::OnActorEnd(AActor* OverlappedActor, AActor* OtherActor)
{
	Events.Add(FString::Printf(TEXT("ActorEnd:%s>%s"), *OverlappedActor->GetName(), *OtherActor->GetName()));
}
