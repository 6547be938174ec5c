#include "Components/ChildActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogChildActorComponent);

UChildActorComponent::UChildActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> InClass, AActor* NewChildActorTemplate)
{
	ChildActorClass = InClass;
	ChildActorTemplate = (NewChildActorTemplate && InClass.Get() && NewChildActorTemplate->IsA(InClass.Get())) ? NewChildActorTemplate : nullptr;
	if (IsRegistered())
	{
		// Replaces the current child (or only removes it for a null class).
		CreateChildActor();
	}
}

void UChildActorComponent::OnRegister()
{
	Super::OnRegister();
	if (ChildActor)
	{
		// A child that survived a re-registration stays; it only follows us again.
		if (ChildActor->GetAttachParentActor() == nullptr)
		{
			ChildActor->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
		}
		return;
	}
	CreateChildActor();
}

void UChildActorComponent::OnUnregister()
{
	Super::OnUnregister();
	// During collection the world is going away and takes the child with it.
	if (!IsUnreachable() && !HasAnyFlags(RF_BeginDestroyed))
	{
		DestroyChildActor();
	}
}

void UChildActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	DestroyChildActor();
}

void UChildActorComponent::CreateChildActor(TFunction<void(AActor*)> CustomizerFunc)
{
	// Replaces the child: a deferred spawn at this component, finished and snapped onto it.
	DestroyChildActor();

	UClass* Class = ChildActorClass.Get();
	UWorld* World = GetWorld();
	if (!Class || !World || World->bIsTearingDown)
	{
		return;
	}
	AActor* MyOwner = GetOwner();

	// A child of our own class somewhere up the chain would spawn children for ever.
	for (AActor* Actor = MyOwner; Actor;)
	{
		if (Actor->GetClass() == Class)
		{
			UE_LOG(LogChildActorComponent, Error, TEXT("Found a cycle in child actor component %s: not spawning an actor of class %s."), *GetPathName(), *Class->GetName());
			return;
		}
		UChildActorComponent* ParentComponent = Actor->GetParentComponent();
		Actor = ParentComponent ? ParentComponent->GetOwner() : nullptr;
	}

	FActorSpawnParameters Params;
	Params.bNoFail = true;
	// Deferred, so the child knows its parent component before its components register.
	Params.bDeferConstruction = true;
	Params.bAllowDuringConstructionScript = true;
	Params.OverrideLevel = MyOwner ? MyOwner->GetLevel() : nullptr;
	Params.Template = ChildActorTemplate;
	Params.ObjectFlags = EObjectFlags(Params.ObjectFlags | RF_Transient);
	Params.Owner = MyOwner;
	if (ChildActorName != NAME_None)
	{
		Params.Name = ChildActorName;
		Params.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Requested;
	}

	ConditionalUpdateComponentToWorld();
	const FTransform SpawnTransform = GetComponentTransform();
	ChildActor = World->SpawnActor(Class, &SpawnTransform, Params);
	if (!ChildActor)
	{
		UE_LOG(LogChildActorComponent, Warning, TEXT("%s could not spawn its child actor of class %s."), *GetPathName(), *Class->GetName());
		return;
	}
	ChildActorName = ChildActor->GetFName();
	ChildActor->ParentComponent = this;
	if (CustomizerFunc)
	{
		CustomizerFunc(ChildActor);
	}
	ChildActor->FinishSpawning(GetComponentTransform(), false);
	if (IsValid(ChildActor))
	{
		ChildActor->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
}

void UChildActorComponent::DestroyChildActor()
{
	AActor* OldChild = ChildActor;
	ChildActor = nullptr;
	if (!OldChild || !IsValid(OldChild) || OldChild->IsActorBeingDestroyed())
	{
		return;
	}
	UWorld* World = OldChild->GetWorld();
	if (World && !World->bIsTearingDown)
	{
		OldChild->Destroy();
	}
}
