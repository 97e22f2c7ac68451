# bash completion for vek-rechnen: the procedure names from --liste, the fields (--FELD) of the
# chosen procedure from its --hilfe, file names for data and pictures.
_vek_rechnen() {
    local cur prev verfahren i
    COMPREPLY=()
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    local programm="${COMP_WORDS[0]}"

    # The procedure is the first word that is no option.
    for ((i = 1; i < COMP_CWORD; i++)); do
        case "${COMP_WORDS[i]}" in
            -*) ;;
            *) verfahren="${COMP_WORDS[i]}"; break ;;
        esac
    done

    case "$prev" in
        --tabelle[0-9]*|--ergebnis)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.@(vek|csv|txt|tsv|dat)' -- "$cur") $(compgen -d -- "$cur"))
            [ "$prev" = --ergebnis ] && COMPREPLY+=($(compgen -W '-' -- "$cur"))
            return ;;
        --grafik)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.@(png|svg|pdf|bmp)' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
        --antwort)
            COMPREPLY=($(compgen -W 'ja nein ok abbrechen' -- "$cur")); return ;;
        --dezimal)
            COMPREPLY=($(compgen -W ', .' -- "$cur")); return ;;
        --trennzeichen)
            COMPREPLY=($(compgen -W '\; , tab' -- "$cur")); return ;;
        --einstellung|--grafik-groesse)
            return ;;
    esac

    if [ -z "$verfahren" ]; then
        if [[ "$cur" == -* ]]; then
            COMPREPLY=($(compgen -W '--liste --hilfe' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$("$programm" --liste 2>/dev/null | cut -d' ' -f1)" -- "$cur"))
        fi
        return
    fi

    if [[ "$cur" == -* ]]; then
        # Fields of the procedure: the lines "  --NAME (Beschriftung): ..." of its --hilfe.
        local felder
        felder=$("$programm" "$verfahren" --hilfe 2>/dev/null |
                 sed -n 's/^  \(--[^ ]*\) (.*/\1/p' | grep -v '^--FELD$')
        COMPREPLY=($(compgen -W "$felder --tabelle2 --antwort --einstellung --dezimal --trennzeichen --ohne-kopf --grafik --grafik-groesse --ergebnis --hilfe -" -- "$cur"))
        return
    fi
    # A field option takes a value: nothing sensible to offer.
    [[ "$prev" == --* && "$prev" != --ohne-kopf ]] && return
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -X '!*.@(vek|csv|txt|tsv|dat)' -- "$cur") $(compgen -d -- "$cur"))
} && complete -F _vek_rechnen vek-rechnen
