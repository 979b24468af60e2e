#include "ParameterStorage.h"

namespace
{
	void Resolve(std::vector<FParamDecl>& Params, const FReflectedTypes& Types)
	{
		for (FParamDecl& Param : Params)
		{
			// An output binds to its argument's own storage, which a byte cannot be; the checks reject it.
			const bool bOutput = Param.bReference && !Param.bConst;
			const FReflectedType* Enum = bOutput ? nullptr : Types.FindEnumOfType(Param.StorageType);
			if (Enum && Enum->EnumForm != EEnumForm::EnumClass)
			{
				Param.StorageType = "TEnumAsByte<" + Param.StorageType + ">";
			}
		}
	}
}

void ResolveParameterStorage(FHeaderDecl& Header, const FReflectedTypes& Types)
{
	for (FClassDecl& Class : Header.Classes)
	{
		for (FFunctionDecl& Function : Class.Functions)
		{
			Resolve(Function.Params, Types);
		}
	}
	for (FDelegateDecl& Delegate : Header.Delegates)
	{
		Resolve(Delegate.Params, Types);
	}
}
