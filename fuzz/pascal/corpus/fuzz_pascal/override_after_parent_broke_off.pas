type
  TA = class
    function Show: Integer; virtual;
    class function Kx: String;
  end;
  TB = class(TA)
    function Show: Integer; override;
  end;
begin
end.
