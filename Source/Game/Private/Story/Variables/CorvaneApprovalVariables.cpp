/*
 * Builds twelve integer story variables as subobjects of the set and hands them to a global
 * variable store under full names that start with "Approval.". The constructor has to run first,
 * because Init passes on the objects it made. After that, the properties and the store's entries
 * refer to the same objects.
 */
#include "Story/Variables/CorvaneApprovalVariables.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneApprovalVariables::UCorvaneApprovalVariables()
{
	// The text is the subobject's name inside this set, so it must differ from that of its
	// siblings. CreateDefaultSubobject works only while a constructor is running, which is why
	// creation can't move to Init.
	Isolde = CreateDefaultSubobject<UArticyInt>(TEXT("Isolde"));
	Bastian = CreateDefaultSubobject<UArticyInt>(TEXT("Bastian"));
	Quillan = CreateDefaultSubobject<UArticyInt>(TEXT("Quillan"));
	Oriel = CreateDefaultSubobject<UArticyInt>(TEXT("Oriel"));
	Greyholt = CreateDefaultSubobject<UArticyInt>(TEXT("Greyholt"));
	Wystan = CreateDefaultSubobject<UArticyInt>(TEXT("Wystan"));
	PublicTrust = CreateDefaultSubobject<UArticyInt>(TEXT("PublicTrust"));
	Ferrand = CreateDefaultSubobject<UArticyInt>(TEXT("Ferrand"));
	Fenwick = CreateDefaultSubobject<UArticyInt>(TEXT("Fenwick"));
	UpholdLaw = CreateDefaultSubobject<UArticyInt>(TEXT("UpholdLaw"));
	ProtectInnocent = CreateDefaultSubobject<UArticyInt>(TEXT("ProtectInnocent"));
	Police = CreateDefaultSubobject<UArticyInt>(TEXT("Police"));
}

void UCorvaneApprovalVariables::Init(UArticyGlobalVariables* Store)
{
	// The full name is the namespace, a dot and the property name, so Isolde becomes
	// "Approval.Isolde". The last argument is the starting value, 0 for each counter here.
	RegisterVariable(Isolde.Get(), FName(TEXT("Approval.Isolde")), Store, 0);
	RegisterVariable(Bastian.Get(), FName(TEXT("Approval.Bastian")), Store, 0);
	RegisterVariable(Quillan.Get(), FName(TEXT("Approval.Quillan")), Store, 0);
	RegisterVariable(Oriel.Get(), FName(TEXT("Approval.Oriel")), Store, 0);
	RegisterVariable(Greyholt.Get(), FName(TEXT("Approval.Greyholt")), Store, 0);
	RegisterVariable(Wystan.Get(), FName(TEXT("Approval.Wystan")), Store, 0);
	RegisterVariable(PublicTrust.Get(), FName(TEXT("Approval.PublicTrust")), Store, 0);
	RegisterVariable(Ferrand.Get(), FName(TEXT("Approval.Ferrand")), Store, 0);
	RegisterVariable(Fenwick.Get(), FName(TEXT("Approval.Fenwick")), Store, 0);
	RegisterVariable(UpholdLaw.Get(), FName(TEXT("Approval.UpholdLaw")), Store, 0);
	RegisterVariable(ProtectInnocent.Get(), FName(TEXT("Approval.ProtectInnocent")), Store, 0);
	RegisterVariable(Police.Get(), FName(TEXT("Approval.Police")), Store, 0);
}
